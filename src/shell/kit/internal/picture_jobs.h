#pragma once
// Pictures decoded off the main thread. A job is decoded once, by whichever
// thread begins it first; the main thread waits only for a picture it needs
// now, and turns surfaces into textures itself.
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
// Safe on any thread.
SDL_Surface* DecodePicture(const std::string& path);
// The same for the resource's bytes, read already (nothing: missing).
SDL_Surface* DecodePicture(const std::string& path,
                           const std::optional<std::vector<unsigned char>>& bytes);
// A PNG within the size limit whose chunks are all there, up to its end
// chunk: what can be told of a picture without decoding it.
bool IsSoundPng(const std::vector<unsigned char>& bytes);
// The line on stderr for a picture that is there but cannot be used (the
// decoder's own complaints name no file).
void ReportUnusablePicture(const std::string& path, const std::string& reason);

class PictureJob {
public:
    explicit PictureJob(std::string path) : path_(std::move(path)) {}
    // A job for bytes read already.
    PictureJob(std::string path, std::vector<unsigned char> bytes)
        : path_(std::move(path)), bytes_(std::move(bytes)) {}
    ~PictureJob();
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;

    // Decodes the picture unless another thread has begun it.
    void RunIfNotBegun();
    // The decoded picture, now the caller's (nullptr when it cannot be
    // decoded): decoded here when no thread has begun it, else waited for.
    SDL_Surface* Take();

private:
    std::string path_;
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
