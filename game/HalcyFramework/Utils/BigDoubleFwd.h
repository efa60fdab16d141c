#pragma once
// BigDouble by name only, for headers that pass it by reference or declare functions taking
// or returning it: their users that never touch the number need not rebuild when it changes.
class BigDouble;
