#pragma once

// The web page's own texts, beside the calculator form it shares with the
// dialogs: what a page offers that a dialog's menus and windows do.
namespace vendrel::form {

// The entries' aids open from a button beside the entry, as a touch screen
// has no context menu.
inline constexpr char kAidButton[] = "…";
inline constexpr char kAidButtonTitle[] = "选取";

inline constexpr char kFilesHeading[] = "管道表与环路";
inline constexpr char kOpenFile[] = "打开 CSV 文件…";
inline constexpr char kDropHint[] = "把管道表或环路 CSV 文件拖到这里，或粘贴 Excel 的单元格（Ctrl+V）";
inline constexpr char kPasteName[] = "粘贴的单元格";
inline constexpr char kScheduleSeries[] = "管径列的公称直径(DN)按：";
inline constexpr char kNoSeries[] = "（不用公称直径）";
inline constexpr char kDownloadCsv[] = "下载结果(CSV)";
inline constexpr char kMessagesHeading[] = "提示";
inline constexpr char kUserFiles[] = "载入自定义管道系列或管材…";
inline constexpr char kUserFilesLoaded[] = "已载入并保存在本浏览器中：";
inline constexpr char kForgetUserFiles[] = "删除自定义数据";
inline constexpr char kLinkTitle[] = "本页地址即含输入，可复制发送";

} // namespace vendrel::form
