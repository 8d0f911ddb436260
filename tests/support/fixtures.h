#pragma once
#include "support/corefixtures.h"
#include "support/scriptedservices.h"

#include <QByteArray>
#include <QComboBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Types `text` into `widget` key by key; characters beyond ASCII go as key
// events carrying their text, as a keyboard layout would send them.
void TypeText(QWidget* widget, const QString& text);

// Base of the window tests: a temporary program folder that is also the
// current folder, scripted services, every window registered and the league
// state reset. Each test leaves no window behind.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The control `name` of the loaded window `form`.
    template <class T = QWidget> T* Find(const QString& form, const QString& name);
    QString Path(const QString& fileName) const;

    // Opens a league file of the program folder through the selection window:
    // splash OK, click and double click on the file. Returns the sheet.
    QWidget* OpenThroughSelection(const QString& fileName);
    // Clicks, or double-clicks, the entry of the selection's file list.
    void ClickFile(const QString& fileName, bool doubleClick);

    QTemporaryDir dir_;
    ScriptedServices services_;
};

QWidget* LoadedForm(const QString& form);

template <class T> T* GuiTest::Find(const QString& form, const QString& name)
{
    QWidget* w = LoadedForm(form);
    if (!w)
        return nullptr;
    if (w->objectName() == name)
        return qobject_cast<T*>(w);
    return w->findChild<T*>(name);
}
