// One QApplication for a widget test program, offscreen unless told otherwise,
// with the editor's font. Include it in one source file of the program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "ui/text/editor_font.h"

namespace picoran::test {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Settings, recovery copies and locks go to a folder of this test
        // program's own, never to the user's.
        home_ = std::filesystem::temp_directory_path() /
                ("picoran-test-home-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(home_);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home_ / "data").string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home_ / "config").string()));
        // The locks of open work files; the folder is the user's alone.
        std::filesystem::create_directories(home_ / "runtime");
        std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((home_ / "runtime").string()));
        static int argc = 1;
        static char name[] = "ui_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setFont(EditorFont());
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

  private:
    QApplication* app_ = nullptr;
    std::filesystem::path home_;
};

inline ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace picoran::test
