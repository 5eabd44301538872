#pragma once
// The invented competence framework the demo school loads, read from its
// file as the route tests compare the pages with it.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "core/Types.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace tests::route {

// An element ("24") or a competence ("25"), by its genre and label.
struct TItem {
  core::String Genre, Libelle;
  bool operator==(const TItem&) const = default;
};
inline std::ostream& operator<<(std::ostream& AFlux, const TItem& A) {
  return AFlux << platform::U8(A.Genre) << ":" << platform::U8(A.Libelle);
}

// The elements of the pillar of code ACode at stage AStage in the invented
// file, each followed by its competences, in the file's order; with the
// competences' IDs by label when AIds is given.
inline std::vector<TItem> ItemsDuFichier(const core::String& ACode, const core::String& AStage,
                                         std::map<core::String, core::String>* AIds = nullptr) {
  const char* source = std::getenv("QUORVEL_SOURCE");
  platform::DocumentXml d;
  const auto r =
      d.ChargerFichier(std::filesystem::path(source ? source : ".") / "formats/shared/referentiel/competences.xml");
  EXPECT_TRUE(r.Ok) << r.Message;
  std::vector<TItem> items;
  for (const auto& p : d.Racine().SelectionnerNoeuds(u"//PilierDeCompetence")) {
    if (p.AttributOu(u"Code", u"") != ACode) continue;
    for (const auto& lien : p.Enfants()) {
      if (lien.AttributOu(u"IDPalier", u"") != AStage) continue;
      for (const auto& e : lien.Enfants()) {
        items.push_back({u"24", e.AttributOu(u"Libelle", u"")});
        for (const auto& c : e.Enfants()) {
          items.push_back({u"25", c.AttributOu(u"LibelleEtendu", u"")});
          if (AIds) (*AIds)[c.AttributOu(u"LibelleEtendu", u"")] = c.AttributOu(u"ID", u"");
        }
      }
    }
  }
  return items;
}

}  // namespace tests::route
