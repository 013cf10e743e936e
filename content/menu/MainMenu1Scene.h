#pragma once
// The second main menu scene, "MainMenu1", is declared with the first one.
#include "content/menu/MainMenuScene.h"
