#pragma once

#include "ui/form/frictiondlgbase.h"

#include <map>
#include <string>

namespace vendrel::ui {

// The calculator in the page: the form's behaviour over texts the page's
// script hands over and reads back, one control at a time. The page lays
// out the controls from the form description; this holds what they show.
class CFrictionDlg final : public form::FrictionDlgBase {
public:
    CFrictionDlg();

    // What the control with id shows, and the user's typing into it.
    std::string Text(int id) const;
    void SetText(int id, const std::string& text);

    // "计算" or Enter.
    void OnOK() { CalculateFields(); }

    // The entries' aids, as FrictionDlgBase offers them to every front end.
    using FrictionDlgBase::ApplyFluid;
    using FrictionDlgBase::ApplyMaterial;
    using FrictionDlgBase::ApplyStandardSize;
    using FrictionDlgBase::LastSeries;
    using FrictionDlgBase::Library;
    using FrictionDlgBase::LibraryWarnings;
    using FrictionDlgBase::MaterialCount;
    using FrictionDlgBase::MaterialIndex;
    using FrictionDlgBase::MaterialItem;
    using FrictionDlgBase::SeriesCount;
    using FrictionDlgBase::SeriesIndex;
    using FrictionDlgBase::SeriesName;
    using FrictionDlgBase::StandardSizes;
    using FrictionDlgBase::UseSeriesRoughness;

private:
    std::string ControlText(form::ControlId id) const override;
    void SetControlText(form::ControlId id, const std::string& text) override;
    void ReplaceEntryText(form::ControlId id, const std::string& text) override;
    // The browser's local storage, kept for the page's file from one visit
    // to the next; none under Node.
    std::string Setting(const std::string& key) const override;
    void SaveSetting(const std::string& key, const std::string& value) override;

    std::map<int, std::string> m_texts;
};

} // namespace vendrel::ui
