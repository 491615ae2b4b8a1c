#include "apps/tradepanels/demo/Translations.h"

#include "apps/tradepanels/demo/EmbeddedTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace tpdemo {

QStringList demoLanguages()
{
    return {QStringLiteral("zh"), QStringLiteral("en")};
}

QString chooseDemoLanguage(const QString& requested, const QStringList& uiLanguages)
{
    if (!requested.isEmpty()) {
        return requested;
    }
    for (const QString& wanted : uiLanguages) {
        // "zh-CN", "zh_TW", "en-GB": the language part decides.
        const QString language =
            wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (demoLanguages().contains(language)) {
            return language;
        }
    }
    return QStringLiteral("zh");
}

bool installDemoTranslations(QCoreApplication& app, const QString& language)
{
    if (!demoLanguages().contains(language)) {
        return false;
    }
    // The host's texts are written in English and translated to Chinese; the
    // library's are Chinese and translated to English. The catalogues are
    // compiled into the program (EmbeddedTranslations), not looked for on
    // disk.
    for (const EmbeddedTranslation& catalogue : embeddedTranslations()) {
        if (QString::fromLatin1(catalogue.language) != language) {
            continue;
        }
        auto* translator = new QTranslator(&app);
        if (!translator->load(catalogue.data, catalogue.size)) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
    }
    QLocale::setDefault(QLocale(language == QLatin1String("zh") ? QLocale::Chinese : QLocale::English));
    return true;
}

} // namespace tpdemo
