// A named worker thread that runs once, or ticks with a sleep in between.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace CommonSvr {

/// A class that overrides `ThreadRun` or `TickProc` calls `Abort` in its own destructor.
class CThread {
public:
    enum class THREAD_TYPE { NONE, TICK };
    using deleCallBack = std::function<void()>;

    virtual ~CThread() { Abort(); }

    void Start(const std::string& strName);
    /// With `bFirst` each round sleeps before its tick, otherwise after it.
    void StartTick(int nMilliSecond, const std::string& strName, bool bFirst);

    /// The loop ends after its current sleep or tick.
    void SetEndFlag() { m_bEndThread = true; }
    void EndNotException() { SetEndFlag(); }
    /// The same, but cuts the sleep short.
    void End();
    void Join();
    void Abort();

    /// What the base `ThreadRun` and `TickProc` call. Set it before starting.
    deleCallBack m_pCallBack;

protected:
    virtual void ThreadRun();
    virtual void OnException() {}
    virtual void TickProc();

    /// Real milliseconds, read anew each round.
    std::atomic<int> m_nSleepTime = 1000;

private:
    void RunTickLoop();
    void Sleep();

    THREAD_TYPE m_Type = THREAD_TYPE::NONE;
    bool m_bFirstSleep = true;
    std::atomic<bool> m_bEndThread = false;
    std::mutex sleep_mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    std::thread m_ThreadConSvr;
};

}  // namespace CommonSvr
