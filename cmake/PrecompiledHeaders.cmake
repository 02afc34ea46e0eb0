# Precompiled headers: the Qt, GoogleTest and standard headers that most sources
# include are parsed once per group of targets instead of once per source file.
# A target reuses the headers of the first target of its group, which needs the
# same compile flags; -Winvalid-pch (added by CMake) reports a mismatch.

set(PICORAN_STD_HEADERS
    <algorithm> <array> <cstdint> <filesystem> <functional> <memory> <optional>
    <span> <string> <string_view> <utility> <vector>)

set(PICORAN_QT_HEADERS
    <QAction> <QApplication> <QByteArray> <QDir> <QFileInfo> <QImage> <QLabel>
    <QLineEdit> <QMenu> <QMenuBar> <QPainter> <QPushButton> <QString> <QStringList>
    <QTimer> <QWidget>)

set(PICORAN_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)

# picoran_precompile_headers(TARGET GROUP HEADERS...): TARGET uses the precompiled
# HEADERS of GROUP, made by the first target of the group that asks.
function(picoran_precompile_headers target group)
  get_property(owner GLOBAL PROPERTY PICORAN_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY PICORAN_PCH_OWNER_${group} ${target})
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
