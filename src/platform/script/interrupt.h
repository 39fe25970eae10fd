#pragma once

/// Ending a script that does not end by itself, for a client that has been asked to quit.
namespace kavo::script {

enum class Interruption {
    /// No script is running.
    None,
    /// The running script will stop at its next step.
    Started,
    /// A script that an earlier call stopped has not given control back yet, as while it waits in native code.
    Pending,
};

/// Stops the script that the main thread is running now, at its next step, compiled code included. The call that
/// entered it returns as though the script had given nothing, and one warning says where the script stood; the
/// scripts that run after that call are left alone. Async-signal-safe, but only for the main thread: to be called
/// from a signal handler that runs there.
Interruption InterruptRunningScript() noexcept;

}  // namespace kavo::script
