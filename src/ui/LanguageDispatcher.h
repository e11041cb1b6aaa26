#pragma once
// The module's language dispatcher: 1 Portuguese (the source texts), 2 Spanish, 3 English.
//
// It keeps the module's own translators and never installs them into the host's application
// (the host may have its own, in other languages). Windows ask it for their texts with tr(context,
// source) and follow languageChanged to retranslate; bindText() does that for a property of a
// widget. A window's texts are found by adding its context (the window's class name) to the
// translation files translations/quaro_es.ts and quaro_en.ts; mark the source texts with
// QT_TRANSLATE_NOOP(context, text) so lupdate sees them. The texts of a Designer form reach the
// dispatcher through FormText.h, under the form's class name.
//
// It also holds the toolkit's own translation (Qt's qtbase catalogue) for the active language, the
// source of the standard button texts ("Sim"/"Não" in Portuguese). Qt's own dialogs (file chooser,
// print dialog, calendar, standard buttons) read only the translators installed in the application,
// so while the module is in use that one catalogue is installed there (installToolkitTranslation);
// the module's own catalogues never are.
//
// A language number outside 1-3 selects Portuguese: the source texts are always complete, while
// an unknown number has no catalogue at all, and the connection parameter that carries the number
// falls back to 1 when it is missing or not a number, so any other unusable value does the same.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace ui {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    int language() const { return language_; }
    // Selects a language (outside 1-3: Portuguese) and loads its catalogues; emits languageChanged
    // when the language changed.
    void setLanguage(int language);

    // The text in the active language; the source text when the catalogue has none.
    // Context and source are UTF-8, as written in the sources and the .ts files.
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr) const;
    // Texts asked for while Spanish or English was active that no catalogue holds, each once as
    // "context: source" in the order first asked: what a translator still has to write.
    QStringList missingTexts() const { return missing_; }
    void clearMissingTexts() { missing_.clear(); }
    // A text of Qt's own catalogue (for example "QPlatformTheme", "&Yes"); the source when missing.
    QString toolkitText(const char* context, const char* sourceText) const;
    // Whether Qt's catalogue for the active language was found.
    bool hasToolkitTranslation() const { return toolkitLoaded_; }
    // Installs Qt's catalogue of the active language into the application (and keeps it there
    // across language changes), or takes it out again; the module takes it out before it unloads.
    void installToolkitTranslation(bool on);
    QString toolkitTranslationFile() const { return toolkitFile_; }

    // Locale name of a language for file names: "pt_BR", "es", "en".
    static QString localeName(int language);
    // Directories searched for Qt's catalogue "qtbase_<locale>.qm", in order: the directory of the
    // host's executable, then Qt's installed translations.
    static QStringList toolkitTranslationDirs();

Q_SIGNALS:
    void languageChanged(int language);

private:
    void load();

    int language_ = Portuguese;
    std::vector<std::unique_ptr<QTranslator>> modules_;  // the module's texts (none for Portuguese)
    std::unique_ptr<QTranslator> toolkit_;               // Qt's texts
    bool toolkitLoaded_ = false;
    bool toolkitInstalled_ = false;      // toolkit_ is one of the application's translators
    bool wantToolkitInstalled_ = false;  // installToolkitTranslation(true) holds
    QString toolkitFile_;
    mutable QStringList missing_;
};

// The dispatcher of this module, created on first use.
LanguageDispatcher& languageDispatcher();

// Shorthand for languageDispatcher().translate(context, source).
QString tr(const char* context, const char* sourceText);

// Sets `property` of `target` to the translation of `sourceText` now and after every language
// change, for as long as the target lives. Context and source are copied.
void bindText(QObject* target, const char* property, const char* context, const char* sourceText);

}  // namespace ui
