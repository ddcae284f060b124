#pragma once

#include "editor/Prompts.h"

#include <QStringList>

#include <random>

class CPopUpDlg;

// Popups answered at random from a seeded generator, as a user who clicks anything would: OK,
// Cancel or the close box; typed values in and out of range (refused with the popups' own
// notices, as the real popups refuse them); file choosers pointing into a folder of saved
// templates, at a folder that cannot be written or at one that does not exist. The same seed gives
// the same answers.
class RandomPrompts final : public Prompts
{
public:
    RandomPrompts(std::uint32_t seed, QString folder);

    bool Confirm(const QString& message) override;
    void Notice(const QString& message) override;
    SaveChoice AskToSave(const QString& message) override;
    bool NewTemplate(NewTemplateForm& form) override;
    bool EditLayerProperties(int popupKind, const QString& title, const CObjectLayer& layer,
                             LayerPropertyResult& result) override;
    bool EditObjectProperties(const QString& title, const CObjectLayer& container,
                              const CBaseObject& object, Rect& templateRect) override;
    QString ChooseFileToOpen(const QString& folder) override;
    QString ChooseFileToSave(const QString& folder, const QString& suggestedName) override;
    QString ChooseFromLibrary() override;
    bool ChooseScreenSize(ScreenSizeForm& form) override;
    QString ChooseImageToExport(const QString& folder, const QString& suggestedName) override;
    bool OfferRecovery(const QString& message) override;

    // How many popups were answered.
    int Answered() const { return m_answered; }

private:
    int Pick(int count);
    bool Chance(int percent) { return Pick(100) < percent; }
    // What a user types into a number edit: mostly sensible, sometimes anything.
    QString TypedNumber(std::int64_t sensibleMax);
    // Typed X, Y, Width and Height until they are accepted within the container, or Cancel.
    bool TypeRect(std::int64_t containerWidth, std::int64_t containerHeight, Rect& accepted);
    QString SomeTemplateFile();
    // Shows the real popup of a property kind (not modally), throws random clicks, drags, typing
    // and ratio choices at it and its layout editor, then OK, Cancel or the close box; true when it
    // closed with OK.
    bool DriveRealPopup(CPopUpDlg& popup);

    std::mt19937 m_random;
    QString m_folder;
    int m_answered = 0;
};
