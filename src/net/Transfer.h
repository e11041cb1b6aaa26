#pragma once
// Drives one prepared libcurl easy handle to its end through a multi handle, so that a wait can be
// given up at once: the progress callback refuses to go on and the multi's poll is woken. With a
// presenter and on the thread of the application object, the transfer runs on a worker thread and
// the caller's thread runs a local event loop meanwhile; everything else touching the caller's
// data (the database, the log) stays on the caller's thread, because nothing but the transfer
// itself runs on the worker.

#include "Http.h"

#include <curl/curl.h>

namespace net {

// The kind of a failed transfer by curl's code.
TransferFailure failureOf(CURLcode code);

struct TransferOutcome {
    CURLcode code = CURLE_OK;
    bool cancelled = false;  // the user gave up; `code` then tells what curl made of it
};

TransferOutcome runTransfer(CURL* easy, const HttpOptions& options);

}  // namespace net
