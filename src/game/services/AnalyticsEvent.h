#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One analytics report, built per call.
class AnalyticsEvent {
public:
    enum class Type { SCREEN = 0, EVENT = 1, ACTION = 2 };
    // Name and text value, in the order they were added.
    using ParameterList = std::vector<std::pair<std::string, std::string>>;

    AnalyticsEvent(Type type, std::string id) : AnalyticsEvent(type, std::move(id), std::nullopt, false) {}
    AnalyticsEvent(Type type, std::string id, ParameterList parameters)
        : AnalyticsEvent(type, std::move(id), std::optional<ParameterList>(std::move(parameters)), false) {}
    AnalyticsEvent(Type type, std::string id, bool forSecondary) : AnalyticsEvent(type, std::move(id), std::nullopt, forSecondary) {}
    AnalyticsEvent(Type type, std::string id, ParameterList parameters, bool forSecondary)
        : AnalyticsEvent(type, std::move(id), std::optional<ParameterList>(std::move(parameters)), forSecondary) {}

    // The event also goes to the secondary service.
    bool isForSecondary = false;

    // Carried with the event; neither service reads it.
    Type EventType() const { return type_; }
    // The name the services receive.
    const std::string& EventID() const { return id_; }
    // Absent for an event without parameters.
    const std::optional<ParameterList>& Parameters() const { return parameters_; }

private:
    AnalyticsEvent(Type type, std::string id, std::optional<ParameterList> parameters, bool forSecondary)
        : isForSecondary(forSecondary), type_(type), id_(std::move(id)), parameters_(std::move(parameters)) {}

    Type type_;
    std::string id_;
    std::optional<ParameterList> parameters_;
};
