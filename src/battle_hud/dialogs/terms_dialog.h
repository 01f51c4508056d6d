// A plain window for the terms of service. Nothing opens it.
#pragma once

#include "ui/window.h"

class DH_Terms : public Window<DH_Terms> {
public:
    static void Describe(engine::Schema<DH_Terms>& schema);
};
