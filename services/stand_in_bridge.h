// The outside services' stand-ins hand their results to the game's main-thread queue. Each
// service calls this when it starts, on the main thread, before it asks a stand-in for anything;
// it makes sure the queue's object exists and installs it once.
#pragma once

void ConnectStandInsToMainThread();
