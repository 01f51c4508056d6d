/*
 * Runs `ThreadRun` once or `TickProc` in a loop on a `std::thread`. Ending sets a flag for the
 * loop and wakes its sleep.
 */
#include "net/common/thread.h"

#include <pthread.h>

namespace CommonSvr {
namespace {

// Linux allows 15 characters and a terminator, and rejects a longer name.
constexpr size_t kLongestThreadName = 15;

}  // namespace

void CThread::Start(const std::string& strName) {
    m_ThreadConSvr = std::thread([this, name = strName.substr(0, kLongestThreadName)] {
        pthread_setname_np(pthread_self(), name.c_str());
        m_Type == THREAD_TYPE::TICK ? RunTickLoop() : ThreadRun();
    });
}

void CThread::StartTick(int nMilliSecond, const std::string& strName, bool bFirst) {
    // Set before `Start`, as the new thread reads these fields at once.
    m_nSleepTime = nMilliSecond;
    m_Type = THREAD_TYPE::TICK;
    m_bFirstSleep = bFirst;
    Start(strName);
}

void CThread::End() {
    SetEndFlag();
    const std::scoped_lock lock(sleep_mutex_);
    // Changed under the lock, so a thread about to sleep cannot miss it.
    woken_ = true;
    wake_.notify_all();
}

void CThread::Join() {
    if (m_ThreadConSvr.joinable()) m_ThreadConSvr.join();
}

void CThread::Abort() {
    End();
    Join();
}

void CThread::ThreadRun() {
    if (m_pCallBack) m_pCallBack();
}

void CThread::TickProc() { CThread::ThreadRun(); }

void CThread::RunTickLoop() {
    if (m_bFirstSleep) Sleep();
    while (!m_bEndThread) {
        TickProc();
        if (!m_bEndThread) Sleep();
    }
}

void CThread::Sleep() {
    std::unique_lock lock(sleep_mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(m_nSleepTime), [this] { return woken_; });
}

}  // namespace CommonSvr
