/*
 * Loads the catalogues of the active language and looks texts up in them, giving back the source
 * text when none has an entry. load() runs in the constructor and on every real language change,
 * before languageChanged goes out, so slots that ask for texts again already get the new language.
 * Qt's catalogue can also be registered with the application, so it has to be taken out there
 * before its translator object is replaced.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace ui {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    load();
}

// Runs while toolkit_ still exists. The application object may already be gone by then, which the
// call allows for.
LanguageDispatcher::~LanguageDispatcher() {
    installToolkitTranslation(false);
}

// Takes the translator out before putting it in, so repeated calls with true never register it
// twice. The wish is remembered even when there is no catalogue to install, and a later language
// that has one then gets it installed.
void LanguageDispatcher::installToolkitTranslation(bool on) {
    QCoreApplication* app = QCoreApplication::instance();
    if (toolkitInstalled_ && app != nullptr)
        QCoreApplication::removeTranslator(toolkit_.get());
    toolkitInstalled_ = false;
    if (on && app != nullptr && toolkitLoaded_)
        toolkitInstalled_ = QCoreApplication::installTranslator(toolkit_.get());
    wantToolkitInstalled_ = on;
}

QString LanguageDispatcher::localeName(int language) {
    switch (language) {
        case Spanish:
            return QStringLiteral("es");
        case English:
            return QStringLiteral("en");
        default:
            return QStringLiteral("pt_BR");
    }
}

QStringList LanguageDispatcher::toolkitTranslationDirs() {
    QStringList dirs;
    if (QCoreApplication::instance() != nullptr)
        dirs << QCoreApplication::applicationDirPath();
    dirs << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return dirs;
}

// For example, 7 becomes 1; if Portuguese is already active, nothing is reloaded and no signal is
// sent.
void LanguageDispatcher::setLanguage(int language) {
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == language_)
        return;
    language_ = language;
    load();
    Q_EMIT languageChanged(language_);
}

void LanguageDispatcher::load() {
    // Fresh translator objects: QTranslator::load on a used object keeps nothing of the old
    // catalogue, but a failed load must not leave the previous language behind either.
    // Every area of the module brings its own catalogue (<area>_<locale>.qm) under :/quaro/i18n.
    modules_.clear();
    if (language_ != Portuguese) {
        const QDir resources(QStringLiteral(":/quaro/i18n"));
        // For Spanish the pattern is "*_es.qm". Sorting by name fixes the order in which
        // translate() searches: the first catalogue with a text wins.
        const QString pattern = QStringLiteral("*_%1.qm").arg(localeName(language_));
        for (const QString& name : resources.entryList({pattern}, QDir::Files, QDir::Name)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(resources.filePath(name)))
                modules_.push_back(std::move(translator));
        }
    }

    // The application must not keep a translator that is about to be destroyed.
    const bool install = wantToolkitInstalled_;
    // This call also resets wantToolkitInstalled_, which is why its value was saved first; the
    // last line of load() puts it back.
    installToolkitTranslation(false);
    toolkit_ = std::make_unique<QTranslator>();
    toolkitLoaded_ = false;
    toolkitFile_.clear();
    const QString file = QStringLiteral("qtbase_%1.qm").arg(localeName(language_));
    // The first file that loads wins, so one beside the executable goes before Qt's own. A file
    // that exists but fails to load does not end the search.
    for (const QString& dir : toolkitTranslationDirs()) {
        const QString path = QDir(dir).filePath(file);
        // A missing catalogue is not an error: Qt's built-in (English) texts stay.
        if (QFileInfo::exists(path) && toolkit_->load(path)) {
            toolkitLoaded_ = true;
            toolkitFile_ = path;
            break;
        }
    }
    installToolkitTranslation(install);
}

// An empty result counts as not found, and the next catalogue is asked. Misses are noted only
// outside Portuguese, whose source texts need no catalogue.
QString LanguageDispatcher::translate(const char* context, const char* sourceText,
                                      const char* disambiguation) const {
    for (const auto& module : modules_) {
        const QString text = module->translate(context, sourceText, disambiguation);
        if (!text.isEmpty())
            return text;
    }
    if (language_ != Portuguese) {
        QString missing = QString::fromUtf8(context) + QStringLiteral(": ") + QString::fromUtf8(sourceText);
        if (disambiguation != nullptr && *disambiguation != '\0')
            missing += QStringLiteral(" (") + QString::fromUtf8(disambiguation) + QLatin1Char(')');
        if (!missing_.contains(missing))
            missing_ << missing;
    }
    return QString::fromUtf8(sourceText);
}

// Asks toolkit_ directly, so it works whether or not the catalogue is installed in the
// application. Misses here are not added to missing_.
QString LanguageDispatcher::toolkitText(const char* context, const char* sourceText) const {
    if (toolkitLoaded_) {
        const QString text = toolkit_->translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

LanguageDispatcher& languageDispatcher() {
    static LanguageDispatcher dispatcher;
    return dispatcher;
}

QString tr(const char* context, const char* sourceText) {
    return languageDispatcher().translate(context, sourceText);
}

void bindText(QObject* target, const char* property, const char* context, const char* sourceText) {
    LanguageDispatcher& d = languageDispatcher();
    // The slot outlives this call, so it captures these copies instead of the caller's pointers.
    // With target as the context object, Qt drops the connection when target is destroyed.
    const QByteArray prop(property), ctx(context), src(sourceText);
    target->setProperty(prop.constData(), d.translate(ctx.constData(), src.constData()));
    QObject::connect(&d, &LanguageDispatcher::languageChanged, target, [target, prop, ctx, src] {
        target->setProperty(prop.constData(),
                            languageDispatcher().translate(ctx.constData(), src.constData()));
    });
}

}  // namespace ui
