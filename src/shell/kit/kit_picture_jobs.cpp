/*
 * Decodes picture files into SDL surfaces, either on worker threads ahead of need or on demand.
 * DecodePicture refuses empty files and PNGs whose header claims a side above the limit, then
 * hands the bytes to SDL_image; it reports every failure on stderr except bytes that could not be
 * read. A PictureJob holds one path and its bytes. Whichever of a worker or Take reaches
 * RunIfNotBegun first does the decode, and Take waits on the mutex until the surface is there,
 * then owns it. PictureWorkers starts threads that share one batch and pull jobs from it by index
 * until the batch runs out or Stop is called.
 */
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "internal/kit_state.h"
#include "internal/picture_jobs.h"
#include "shell/kit/kit_resource.h"

namespace kit {
namespace {

// Far above any picture the tool draws, far below what would exhaust memory:
// a PNG of a few hundred bytes can claim 20000 x 20000 pixels.
constexpr uint32_t kMaxPictureSide = 8192;

// PNG length and size fields are big-endian; e.g. bytes 00 00 20 01 give 8193.
uint32_t BigEndian32(const unsigned char* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// A PNG whose header gives a side above the limit; its width and height are
// the first fields of the IHDR chunk, which always comes first.
bool IsOversizedPng(const std::vector<unsigned char>& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Twenty-four bytes cover the signature, chunk length and type, then the width at 16..19 and
    // the height at 20..23. Shorter or non-PNG data is left for the decoder to judge.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    // Either side alone above the limit is enough; 8192 x 8192 itself passes.
    return BigEndian32(&bytes[16]) > kMaxPictureSide || BigEndian32(&bytes[20]) > kMaxPictureSide;
}

}  // namespace

// The program name and its ": " come first only when a name is set.
void ReportUnusablePicture(const std::string& name, const std::string& path,
                           const std::string& reason) {
    std::fprintf(stderr, "%s%sthe picture %s cannot be used and is left out: %s\n", name.c_str(),
                 name.empty() ? "" : ": ", path.c_str(), reason.c_str());
}

// True only when every chunk, 12 bytes of length, type and CRC around its data, lies wholly inside
// the bytes up to an IEND chunk; chunk contents and CRCs are not looked at.
bool IsSoundPng(const std::vector<unsigned char>& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    if (IsOversizedPng(bytes)) return false;
    size_t at = 8;
    while (bytes.size() - at >= 12) {
        const size_t length = BigEndian32(&bytes[at]);
        // Written as a subtraction rather than at + 12 + length, so a huge declared length cannot
        // wrap around. E.g. 100 bytes with at = 8 leave 80 for data, so a length of 90 is refused.
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

SDL_Surface* DecodePicture(const std::string& path) {
    return DecodePicture(path, ReadResource(path), Settings().programName);
}

SDL_Surface* DecodePicture(const std::string& path,
                           const std::optional<std::vector<unsigned char>>& bytes,
                           const std::string& programName) {
    // Nothing is reported here for bytes that could not be read.
    if (!bytes) return nullptr;
    if (bytes->empty()) {
        ReportUnusablePicture(programName, path, "the file is empty");
        return nullptr;
    }
    if (IsOversizedPng(*bytes)) {
        const std::string limit = std::to_string(kMaxPictureSide);
        ReportUnusablePicture(programName, path,
                              "larger than " + limit + " x " + limit + " pixels");
        return nullptr;
    }
    // The stream reads the vector in place, so the bytes must outlive the decode. The 1 given to
    // IMG_Load_RW has it close the stream whether decoding succeeds or not.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // SDL's error text is kept per thread, so on a worker this is that worker's own decoder error.
    if (!surface) ReportUnusablePicture(programName, path, SDL_GetError());
    return surface;
}

// The program name is copied here, on the constructing thread, so a decode on a worker never reads
// Settings().
PictureJob::PictureJob(std::string path, std::optional<std::vector<unsigned char>> bytes)
    : path_(std::move(path)), programName_(Settings().programName), bytes_(std::move(bytes)) {}

// A surface nobody took is freed with the job; one that Take handed out belongs to the caller.
PictureJob::~PictureJob() {
    if (surface_) SDL_FreeSurface(surface_);
}

void PictureJob::RunIfNotBegun() {
    // The exchange makes the decode happen once: the first thread to flip begun_ decodes, and
    // every later caller returns at once.
    if (begun_.exchange(true)) return;
    SDL_Surface* surface = DecodePicture(path_, bytes_, programName_);
    // The bytes are dropped as soon as they are decoded, so finished jobs hold only surfaces.
    bytes_.reset();
    {
        // surface_ and done_ change together under the mutex, which lets Take's wait see both.
        std::lock_guard<std::mutex> lock(mutex_);
        surface_ = surface;
        done_ = true;
    }
    finished_.notify_all();
}

SDL_Surface* PictureJob::Take() {
    RunIfNotBegun();
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits only when another thread is still decoding; if this thread ran the job, done_ is
    // already true.
    finished_.wait(lock, [this] { return done_; });
    // Null is left behind, so a second Take returns nullptr and the destructor frees nothing.
    return std::exchange(surface_, nullptr);
}

// Every thread shares one Batch through the shared_ptr, which keeps it alive until the last thread
// ends. stopping_ is passed by reference, so Stop reaches all of them.
void PictureWorkers::Start(PictureJobs jobs, unsigned threads) {
    stopping_ = false;
    auto batch = std::make_shared<Batch>();
    batch->jobs = std::move(jobs);
    for (unsigned i = 0; i < threads; ++i) {
        threads_.emplace_back([batch, this] {
            Work(*batch, stopping_);
            // A decoder's error text sits in SDL's per-thread storage, which SDL
            // frees by itself only for the threads that it made.
            SDL_TLSCleanup();
        });
    }
}

void PictureWorkers::Work(Batch& batch, const std::atomic<bool>& stopping) {
    // The flag is checked only between jobs, so Stop waits for any decode already running.
    while (!stopping) {
        const size_t index = batch.next++;
        if (index >= batch.jobs.size()) return;
        batch.jobs[index]->RunIfNotBegun();
    }
}

void PictureWorkers::Stop() {
    stopping_ = true;
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

// Leaves one core for the calling thread. hardware_concurrency gives 0 when it cannot tell, so 8
// cores give 7, and 0 or 1 give 1.
unsigned PictureWorkers::SpareThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

}  // namespace kit
