// What the page's script calls: the forms as data, the calculator and its
// aids, and the schedule job.
#include "design/fluids.h"
#include "design/sizing.h"
#include "files/platform.h"
#include "files/userlibrary.h"
#include "ui/form/aidforms.h"
#include "ui/form/entryaids.h"
#include "ui/form/frictionform.h"
#include "ui/form/pagetexts.h"
#include "ui/web/frictiondlg.h"
#include "ui/web/schedulerun.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

namespace vendrel::ui {
namespace {

using emscripten::val;

const char* KindName(form::ControlKind kind)
{
    switch (kind) {
    case form::ControlKind::Entry:
        return "entry";
    case form::ControlKind::Result:
        return "result";
    case form::ControlKind::Status:
        return "status";
    case form::ControlKind::Label:
        return "label";
    case form::ControlKind::DefaultButton:
        return "default";
    case form::ControlKind::Button:
        return "button";
    case form::ControlKind::Choice:
        return "choice";
    case form::ControlKind::List:
        return "list";
    }
    return "label";
}

const char* AidName(form::EntryAid aid)
{
    switch (aid) {
    case form::EntryAid::Fluid:
        return "fluid";
    case form::EntryAid::Materials:
        return "materials";
    case form::EntryAid::StandardSize:
        return "sizes";
    case form::EntryAid::None:
        break;
    }
    return "";
}

val Strings(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// A form as the page lays it out: its caption, size and font, and each
// control in tab order with its place in dialog units.
val FormOf(const form::Form& form)
{
    val result = val::object();
    result.set("caption", std::string(form.caption));
    result.set("width", form.width);
    result.set("height", form.height);
    result.set("fontFamily", std::string(form.fontFamily));
    result.set("fontPointSize", form.fontPointSize);
    val controls = val::array();
    for (int i = 0; i < form.controlCount; ++i) {
        const form::Control& control = form.controls[i];
        val c = val::object();
        c.set("id", static_cast<int>(control.id));
        c.set("kind", std::string(KindName(control.kind)));
        c.set("text", std::string(control.text == nullptr ? "" : control.text));
        c.set("x", control.rect.x);
        c.set("y", control.rect.y);
        c.set("width", control.rect.width);
        c.set("height", control.rect.height);
        c.set("alignRight", control.alignRight);
        c.set("staticEdge", control.staticEdge);
        c.set("labelFor", static_cast<int>(control.labelFor));
        c.set("aid", std::string(AidName(form::AidFor(control.id))));
        controls.call<void>("push", c);
    }
    result.set("controls", controls);
    return result;
}

val Forms()
{
    val forms = val::object();
    forms.set("friction", FormOf(form::FrictionForm()));
    forms.set("fluid", FormOf(form::FluidForm()));
    forms.set("sizes", FormOf(form::StandardSizeForm()));
    return forms;
}

val Texts()
{
    val texts = val::object();
    const auto set = [&](const char* name, const char* text) { texts.set(name, std::string(text)); };
    set("fluidItem", form::kFluidItem);
    set("materialMenu", form::kMaterialMenu);
    set("standardSizeItem", form::kStandardSizeItem);
    set("fluidCaption", form::kFluidCaption);
    set("sizeCaption", form::kSizeCaption);
    set("libraryWarning", form::kLibraryWarning);
    set("libraryCaption", form::kLibraryCaption);
    set("aidButton", form::kAidButton);
    set("aidButtonTitle", form::kAidButtonTitle);
    set("filesHeading", form::kFilesHeading);
    set("openFile", form::kOpenFile);
    set("dropHint", form::kDropHint);
    set("pasteName", form::kPasteName);
    set("scheduleSeries", form::kScheduleSeries);
    set("noSeries", form::kNoSeries);
    set("downloadCsv", form::kDownloadCsv);
    set("messagesHeading", form::kMessagesHeading);
    set("userFiles", form::kUserFiles);
    set("userFilesLoaded", form::kUserFilesLoaded);
    set("forgetUserFiles", form::kForgetUserFiles);
    set("linkTitle", form::kLinkTitle);
    set("okButton", form::kOkButton);
    set("cancelButton", form::kCancelButton);
    val fluids = val::array();
    for (const char* fluid : form::kFluidChoices)
        fluids.call<void>("push", std::string(fluid));
    texts.set("fluids", fluids);
    return texts;
}

val FluidAidOf(const form::FluidAid& aid)
{
    val result = val::object();
    result.set("viscosity", aid.viscosity);
    result.set("properties", aid.properties);
    result.set("error", aid.error);
    result.set("wrong", static_cast<int>(aid.wrong));
    return result;
}

val SizeTableOf(const form::SizeTable& table)
{
    val result = val::object();
    result.set("inputs", table.inputs);
    result.set("error", table.error);
    val titles = val::array();
    for (const char* title : design::SizeColumnTitles(table.water))
        titles.call<void>("push", std::string(title));
    result.set("titles", titles);
    val rows = val::array();
    for (const auto& row : table.rows)
        rows.call<void>("push", Strings({row.begin(), row.end()}));
    result.set("rows", rows);
    result.set("diameters", Strings(table.diameters));
    result.set("recommended", table.recommended);
    result.set("notes", table.notes);
    result.set("materialNote", table.materialNote);
    result.set("seriesRoughness", table.seriesRoughness);
    result.set("roughnessButton", table.roughnessButton);
    return result;
}

val ApplyFluid(CFrictionDlg& dlg, int fluid, const std::string& concentration, const std::string& celsius)
{
    return FluidAidOf(dlg.ApplyFluid(fluid, concentration, celsius));
}

val PreviewFluid(int fluid, const std::string& concentration, const std::string& celsius)
{
    return FluidAidOf(form::FluidAidFor(fluid, concentration, celsius));
}

val Materials(const CFrictionDlg& dlg)
{
    std::vector<std::string> items;
    for (int i = 0; i < dlg.MaterialCount(); ++i)
        items.push_back(dlg.MaterialItem(i));
    return Strings(items);
}

val SeriesNames(const CFrictionDlg& dlg)
{
    std::vector<std::string> names;
    for (int i = 0; i < dlg.SeriesCount(); ++i)
        names.push_back(dlg.SeriesName(i));
    return Strings(names);
}

val StandardSizes(CFrictionDlg& dlg, int series)
{
    return SizeTableOf(dlg.StandardSizes(series));
}

val UseSeriesRoughness(CFrictionDlg& dlg, int series)
{
    return SizeTableOf(dlg.UseSeriesRoughness(series));
}

// The base's own members, through functions of the page's dialog: embind
// would bind a base's member to the base.
void ApplyMaterial(CFrictionDlg& dlg, int material)
{
    dlg.ApplyMaterial(material);
}

void ApplyStandardSize(CFrictionDlg& dlg, const std::string& diameter)
{
    dlg.ApplyStandardSize(diameter);
}

int LastSeries(const CFrictionDlg& dlg)
{
    return dlg.LastSeries();
}

std::string LibraryWarnings(const CFrictionDlg& dlg)
{
    return dlg.LibraryWarnings();
}

int MaterialIndex(const CFrictionDlg& dlg, const std::string& text)
{
    return dlg.MaterialIndex(text);
}

int SeriesIndex(const CFrictionDlg& dlg, const std::string& key)
{
    return dlg.SeriesIndex(key);
}

// The keys a link names a fluid, material or series by.
std::string FluidKey(int fluid)
{
    return design::FluidKey(static_cast<design::FluidKind>(fluid));
}

int FluidIndex(const std::string& name)
{
    const std::optional<design::FluidKind> kind = design::FluidOfName(name);
    return kind ? static_cast<int>(*kind) : -1;
}

std::string MaterialKey(const CFrictionDlg& dlg, int material)
{
    return dlg.Library().materials[material].key;
}

std::string SeriesKey(const CFrictionDlg& dlg, int series)
{
    return dlg.Library().series[series].key;
}

val RunScheduleFor(const std::string& bytes, const std::string& name, const CFrictionDlg& dlg, int series, bool bom)
{
    const ScheduleRun run = RunSchedule(bytes, name, dlg.Library(), series, bom);
    val result = val::object();
    // Bytes, not text: a text would lose the byte-order mark Excel needs.
    result.set("out", val::global("Uint8Array").new_(emscripten::typed_memory_view(run.out.size(), run.out.data())));
    result.set("err", run.err);
    result.set("status", run.status);
    return result;
}

val UserDataPaths()
{
    const std::string folder = files::UserDataFolder();
    val paths = val::object();
    paths.set("folder", folder);
    paths.set("series", files::SeriesFolder(folder));
    paths.set("materials", files::MaterialsFile(folder));
    return paths;
}

} // namespace
} // namespace vendrel::ui

EMSCRIPTEN_BINDINGS(vendrel)
{
    using namespace emscripten;
    using vendrel::ui::CFrictionDlg;
    function("forms", &vendrel::ui::Forms);
    function("texts", &vendrel::ui::Texts);
    function("previewFluid", &vendrel::ui::PreviewFluid);
    function("userDataPaths", &vendrel::ui::UserDataPaths);
    function("runSchedule", &vendrel::ui::RunScheduleFor);
    function("fluidKey", &vendrel::ui::FluidKey);
    function("fluidIndex", &vendrel::ui::FluidIndex);
    function("materialKey", &vendrel::ui::MaterialKey);
    function("seriesKey", &vendrel::ui::SeriesKey);
    class_<CFrictionDlg>("CFrictionDlg")
        .constructor<>()
        .function("text", &CFrictionDlg::Text)
        .function("setText", &CFrictionDlg::SetText)
        .function("onOK", &CFrictionDlg::OnOK)
        .function("applyFluid", &vendrel::ui::ApplyFluid)
        .function("materials", &vendrel::ui::Materials)
        .function("materialIndex", &vendrel::ui::MaterialIndex)
        .function("applyMaterial", &vendrel::ui::ApplyMaterial)
        .function("seriesNames", &vendrel::ui::SeriesNames)
        .function("seriesIndex", &vendrel::ui::SeriesIndex)
        .function("lastSeries", &vendrel::ui::LastSeries)
        .function("standardSizes", &vendrel::ui::StandardSizes)
        .function("useSeriesRoughness", &vendrel::ui::UseSeriesRoughness)
        .function("applyStandardSize", &vendrel::ui::ApplyStandardSize)
        .function("libraryWarnings", &vendrel::ui::LibraryWarnings);
}
