#pragma once

namespace engine {

// Blocks until SDL has an event waiting (left in the queue for the input stage) or
// `seconds` have passed; FrameDemand::Never waits for the event however long it takes.
void WaitForEvents(double seconds);

} // namespace engine
