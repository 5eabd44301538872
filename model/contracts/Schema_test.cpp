// The schema's arrays of row numbers: each declares the table of its
// elements, or the peer's numbers arrive bare and name other rows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace model::contracts::schema_test {
namespace {

std::filesystem::path Source() {
  const char* s = std::getenv("QUORVEL_SOURCE");
  return s ? s : ".";
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// "Contract.Operation.Parameter" of every array-of-number parameter that no
// ".Elements" declaration of its contract covers.
std::vector<std::string> TableauxSansGenre(std::istream& ASchema) {
  std::vector<std::string> r, tableaux;
  std::set<std::string> declares;
  std::string contrat;
  for (std::string l; std::getline(ASchema, l);) {
    l = Trim(l.substr(0, l.find('#')));
    std::istringstream mots(l);
    std::string mot;
    mots >> mot;
    if (mot == "contrat") {
      mots >> contrat;
    } else if ((mot == "fonction" || mot == "procedure") && l.find('(') != std::string::npos) {
      const std::string nom = Trim(l.substr(mot.size(), l.find('(') - mot.size()));
      std::istringstream params(l.substr(l.find('(') + 1, l.rfind(')') - l.find('(') - 1));
      for (std::string d; std::getline(params, d, ';');) {
        const auto dp = d.find(':');
        if (dp == std::string::npos || Trim(d.substr(dp + 1)) != "TCardinalDynArray") continue;
        std::istringstream noms(d.substr(0, dp));
        for (std::string n; noms >> n;)
          if (n != "const" && n != "var" && n != "out")
            for (std::istringstream v(n); std::getline(v, n, ',');)
              if (!n.empty()) tableaux.push_back(nom + "." + n);
      }
    } else if (mot == "declarer") {
      std::string cible;
      mots >> cible;
      const std::string suffixe = ".Elements";
      if (cible.size() > suffixe.size() && cible.compare(cible.size() - suffixe.size(), suffixe.size(), suffixe) == 0)
        declares.insert(cible.substr(0, cible.size() - suffixe.size()));
    } else if (mot == "fin") {
      for (const auto& t : tableaux)
        if (!declares.count(t)) r.push_back(contrat + "." + t);
      tableaux.clear();
      declares.clear();
    }
  }
  return r;
}

std::vector<std::string> TableauxSansGenre(const std::string& ASchema) {
  std::istringstream in(ASchema);
  return TableauxSansGenre(in);
}

TEST(SchemaTableaux, TheCheckerFindsAnUndeclaredArrayOnly) {
  const std::string schema =
      "contrat IServiceA {11111111-1111-1111-1111-111111111111} module M parent IInvokable visibilite 8 operations 3\n"
      "  fonction SupprimerTableau(const ATableauA: TCardinalDynArray; AOption: TypeOptionOperationTableau)\n"
      "  fonction LierTableaux(const ATableauB, ATableauC: TCardinalDynArray)\n"
      "  fonction Noms(const ANoms: TStringDynArray)\n"
      "  declarer SupprimerTableau.ATableauA.Elements numero A\n"
      "  declarer LierTableaux.ATableauB.Elements numero B\n"
      "fin\n"
      "contrat IServiceB {22222222-2222-2222-2222-222222222222} module M parent IInvokable visibilite 8 operations 1\n"
      "  fonction SupprimerTableau(const ATableauA: TCardinalDynArray; AOption: TypeOptionOperationTableau)\n"
      "fin\n";
  // A declaration of another contract covers nothing here.
  EXPECT_EQ(TableauxSansGenre(schema),
            (std::vector<std::string>{"IServiceA.LierTableaux.ATableauC", "IServiceB.SupprimerTableau.ATableauA"}));
}

// Those whose table no part of the system states: the places of the hour
// labels (not rows).
const std::set<std::string> kSansTableConnue = {
    "IServiceLibelleHeure.ModifierTableauHoraire.ATableauPlaces",
};

TEST(SchemaTableaux, EveryArrayOfRowNumbersDeclaresItsTable) {
  std::set<std::string> restants;
  for (const char* f : {"model/contracts/schema/contrats.txt", "model/contracts/schema/liens.txt"}) {
    std::ifstream in(Source() / f);
    ASSERT_TRUE(in) << f;
    for (const auto& t : TableauxSansGenre(in)) {
      restants.insert(t);
      EXPECT_TRUE(kSansTableConnue.count(t)) << t << ": no \".Elements\" declaration";
    }
  }
  // An entry the schema now declares leaves the list.
  for (const auto& t : kSansTableConnue) EXPECT_TRUE(restants.count(t)) << t << " is declared now";
}

}  // namespace
}  // namespace model::contracts::schema_test
