#include "sheet_fixture.hpp"
