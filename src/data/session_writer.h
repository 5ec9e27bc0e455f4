#pragma once
// Keeps the session file on a thread of its own, so that no frame waits for
// the disk. Each request replaces the one still waiting, so the file always
// receives the latest work and a burst of changes costs one write.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "data/session_file.h"

class SessionWriter {
public:
    // The file is the session file of the current folder, whatever folder is
    // current later.
    SessionWriter();
    // Finishes the request waiting, if any.
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    // Asks for the session to be written; nullptr asks for the file to be removed.
    void Request(std::shared_ptr<const SessionRecord> session);
    // Returns once every request so far is carried out.
    void Flush();
    // True once after a write failed where the one before had not; the line
    // on stderr is written then too.
    bool TakeWriteFailure();

private:
    struct Job {
        std::shared_ptr<const SessionRecord> session;  // nullptr: remove the file
    };
    void Run();
    bool Carry(const Job& job);
    void NoteResult(const Job& job, bool done);

    std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<Job> waiting_;
    bool busy_ = false;
    bool ending_ = false;
    bool failing_ = false;
    bool failureUnreported_ = false;
    std::thread thread_;
};
