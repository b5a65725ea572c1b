#pragma once
// Former home of the recruiting and lobby-manager services; include their own headers instead.
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
