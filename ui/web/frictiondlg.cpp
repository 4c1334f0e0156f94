#include "ui/web/frictiondlg.h"

#include <emscripten/val.h>

namespace vendrel::ui {
namespace {

using emscripten::val;

constexpr char kSettingPrefix[] = "vendrel.";

val Storage()
{
    return val::global("localStorage");
}

} // namespace

CFrictionDlg::CFrictionDlg()
{
    InitFields();
}

std::string CFrictionDlg::Text(int id) const
{
    return ControlText(static_cast<form::ControlId>(id));
}

void CFrictionDlg::SetText(int id, const std::string& text)
{
    m_texts[id] = text;
}

std::string CFrictionDlg::ControlText(form::ControlId id) const
{
    const auto text = m_texts.find(id);
    return text == m_texts.end() ? std::string() : text->second;
}

void CFrictionDlg::SetControlText(form::ControlId id, const std::string& text)
{
    m_texts[id] = text;
}

void CFrictionDlg::ReplaceEntryText(form::ControlId id, const std::string& text)
{
    m_texts[id] = text;
}

std::string CFrictionDlg::Setting(const std::string& key) const
{
    const val storage = Storage();
    if (storage.isUndefined() || storage.isNull())
        return {};
    const val value = storage.call<val>("getItem", std::string(kSettingPrefix) + key);
    return value.isString() ? value.as<std::string>() : std::string();
}

void CFrictionDlg::SaveSetting(const std::string& key, const std::string& value)
{
    const val storage = Storage();
    if (!storage.isUndefined() && !storage.isNull())
        storage.call<void>("setItem", std::string(kSettingPrefix) + key, value);
}

} // namespace vendrel::ui
