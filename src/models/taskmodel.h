#pragma once

#include <QStringList>

#include <optional>

// The additional task texts of a unit, one per further question column.
// Units without additional tasks have none at all, which reads as empty.
class TaskModel
{
public:
    TaskModel() = default;
    explicit TaskModel(QStringList tasks)
        : m_tasks(std::move(tasks))
    {
    }

    const std::optional<QStringList> &tasks() const { return m_tasks; }

private:
    std::optional<QStringList> m_tasks;
};
