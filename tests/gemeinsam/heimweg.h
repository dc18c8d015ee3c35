#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// The states of a walk from which its transitions lead home: backwards, breadth first, from
// every state marked home. Knoten holds `heim` and `kanten`, its transitions as (event, state)
// pairs.
template <typename Knoten>
std::set<std::string> mitHeimweg(const std::map<std::string, Knoten>& knoten) {
    std::map<std::string, std::vector<std::string>> vorher;
    std::deque<std::string> offen;
    std::set<std::string> daheim;
    for (const auto& [von, k] : knoten) {
        for (const auto& [ereignis, nach] : k.kanten) {
            vorher[nach].push_back(von);
        }
        if (k.heim) {
            daheim.insert(von);
            offen.push_back(von);
        }
    }
    while (!offen.empty()) {
        const std::string nach = offen.front();
        offen.pop_front();
        for (const std::string& von : vorher[nach]) {
            if (daheim.insert(von).second) {
                offen.push_back(von);
            }
        }
    }
    return daheim;
}
