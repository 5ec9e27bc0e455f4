#include "data/session_writer.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "shell/program_message.h"

namespace {

std::string FullSessionPath() {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(kSessionFilePath, error);
    return error ? kSessionFilePath : full.string();
}

}  // namespace

SessionWriter::SessionWriter() : path_(FullSessionPath()), thread_([this] { Run(); }) {}

SessionWriter::~SessionWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SessionWriter::Request(std::shared_ptr<const SessionRecord> session) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = std::make_unique<Job>(Job{std::move(session)});
    }
    changed_.notify_all();
}

void SessionWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

bool SessionWriter::TakeWriteFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failureUnreported_, false);
}

// The request waiting at the end is carried out before the thread ends.
void SessionWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_) return;
        const std::unique_ptr<Job> job = std::move(waiting_);
        busy_ = true;
        lock.unlock();
        const bool done = Carry(*job);
        lock.lock();
        NoteResult(*job, done);
        busy_ = false;
        changed_.notify_all();
    }
}

// A crash of the process cannot leave a half-written file: the new contents
// are complete before the rename. Only a power cut can cost the last changes.
bool SessionWriter::Carry(const Job& job) {
    return job.session ? WriteSessionFile(*job.session, path_) : RemoveSessionFile(path_);
}

// A failing write is reported when it starts failing, not at every change.
void SessionWriter::NoteResult(const Job& job, bool done) {
    const bool writing = job.session != nullptr;
    if (!done && !failing_) {
        PrintProgramMessage(
            "cannot %s %s%s\n", writing ? "write" : "remove", kSessionFilePath,
            writing ? "; unsaved changes will not be restored after the tool ends" : "");
        failureUnreported_ = writing;
    }
    failing_ = !done;
}
