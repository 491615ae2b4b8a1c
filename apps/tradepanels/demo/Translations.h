#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tpdemo {

// The languages the reference host speaks, as --language takes them: "zh"
// (Chinese, the library's own language, and the default) and "en".
QStringList demoLanguages();

// The language to use: the one asked for (--language) when given; else the
// first of the user's languages (QLocale::uiLanguages, most wanted first)
// that the host speaks; else Chinese, so that the window speaks the
// library's language.
QString chooseDemoLanguage(const QString& requested, const QStringList& uiLanguages);

// Installs on the application the translations of the host's own texts and
// of the library's into that language, built into the program. False when
// the language is not one of demoLanguages().
bool installDemoTranslations(QCoreApplication& app, const QString& language);

} // namespace tpdemo
