// Precompiled header of the window targets.
#pragma once
#include <wx/wx.h>
