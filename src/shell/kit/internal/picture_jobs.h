#pragma once
// Pictures decoded off the main thread. The main thread reads every file and
// hands its bytes to a job; a job is decoded once, by whichever thread
// begins it first, and touches nothing but its own bytes. The main thread
// waits only for a picture it needs now, and turns surfaces into textures
// itself.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kit {

// The picture at a resource path as a surface; nullptr when the resource is
// missing or is not a picture the kit accepts, which a line on stderr names.
// Reads the resource: main thread only.
SDL_Surface* DecodePicture(const std::string& path);
// The same for the resource's bytes, read already (nothing: missing); the
// line on stderr starts with programName. Safe on any thread.
SDL_Surface* DecodePicture(const std::string& path,
                           const std::optional<std::vector<unsigned char>>& bytes,
                           const std::string& programName);
// A PNG within the size limit whose chunks are all there, up to its end
// chunk: what can be told of a picture without decoding it.
bool IsSoundPng(const std::vector<unsigned char>& bytes);
// The line on stderr for a picture that is there but cannot be used (the
// decoder's own complaints name no file).
void ReportUnusablePicture(const std::string& programName, const std::string& path,
                           const std::string& reason);

class PictureJob {
public:
    // A job for the resource's bytes (nothing: missing), made on the main
    // thread, which read them.
    PictureJob(std::string path, std::optional<std::vector<unsigned char>> bytes);
    ~PictureJob();
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;

    // Decodes the picture unless another thread has begun it.
    void RunIfNotBegun();
    // The decoded picture, now the caller's (nullptr when it cannot be
    // decoded): decoded here when no thread has begun it, else waited for.
    SDL_Surface* Take();

private:
    const std::string path_;
    const std::string programName_;  // for the line on stderr
    std::optional<std::vector<unsigned char>> bytes_;  // dropped once decoded
    std::atomic<bool> begun_{false};
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    SDL_Surface* surface_ = nullptr;
};

using PictureJobs = std::vector<std::shared_ptr<PictureJob>>;

// Threads that decode a list of jobs in order, each job once.
class PictureWorkers {
public:
    ~PictureWorkers() { Stop(); }
    // Starts threads over the jobs; jobs still running from an earlier Start
    // go on.
    void Start(PictureJobs jobs, unsigned threads);
    // Lets every thread finish its current job, and joins them; the jobs not
    // begun stay for whoever takes them.
    void Stop();

    // The threads to use besides the main thread: one less than the cores,
    // at least one.
    static unsigned SpareThreads();

private:
    struct Batch {
        PictureJobs jobs;
        std::atomic<size_t> next{0};
    };
    static void Work(Batch& batch, const std::atomic<bool>& stopping);

    std::vector<std::thread> threads_;
    std::atomic<bool> stopping_{false};
};

}  // namespace kit
