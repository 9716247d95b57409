#include "input/bearing/tests/siji_fixture.hpp"
