#pragma once

// Registers every component class the scene description may name, bases first.
void RegisterClasses();
