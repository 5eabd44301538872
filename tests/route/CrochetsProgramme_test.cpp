// The web server's start leaves no follow-up empty: once the whole program
// runs as README's command starts it (its own installation, the simulated
// database server with the demo school, the base's service lists on both
// sides), every pending step of the shared services, every member of the
// services' hook records, every hook the registry's report names and every
// registry row is filled, except the few listed below with their reason.
// The hook records are walked member by member, so that a member added to
// one is checked without a word here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "business/people/VlqRelationClasseEleve.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_ParametresAbsence.h"
#include "services/product/ImplServiceVlq_ParametresPropriete.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/ImplServiceQdr_Personnel.h"
#include "services/shared/RegistreServices.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::crochets_programme_test {
namespace {

namespace sp = services::product;
namespace ss = services::shared;

// The members of an aggregate, counted by how many values brace it.
struct TQuelconque {
  template <class T>
  operator T() const;  // NOLINT: never defined, only overload resolution sees it
};
template <class T, class... A>
constexpr std::size_t NombreMembres() {
  if constexpr (requires { T{A{}..., TQuelconque{}}; })
    return NombreMembres<T, A..., TQuelconque>();
  else
    return sizeof...(A);
}
template <class T, class F>
void PourChaqueMembre(T& ALigne, F&& AVoir) {
  constexpr std::size_t n = NombreMembres<T>();
  static_assert(n >= 1 && n <= 10, "a hook record of another size: extend the walk");
  if constexpr (n == 1) {
    auto& [a] = ALigne;
    AVoir(a);
  } else if constexpr (n == 2) {
    auto& [a, b] = ALigne;
    (AVoir(a), AVoir(b));
  } else if constexpr (n == 3) {
    auto& [a, b, c] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c));
  } else if constexpr (n == 4) {
    auto& [a, b, c, d] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d));
  } else if constexpr (n == 5) {
    auto& [a, b, c, d, e] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d), AVoir(e));
  } else if constexpr (n == 6) {
    auto& [a, b, c, d, e, f] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d), AVoir(e), AVoir(f));
  } else if constexpr (n == 7) {
    auto& [a, b, c, d, e, f, g] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d), AVoir(e), AVoir(f), AVoir(g));
  } else if constexpr (n == 8) {
    auto& [a, b, c, d, e, f, g, h] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d), AVoir(e), AVoir(f), AVoir(g), AVoir(h));
  } else if constexpr (n == 9) {
    auto& [a, b, c, d, e, f, g, h, i] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d), AVoir(e), AVoir(f), AVoir(g), AVoir(h), AVoir(i));
  } else {
    auto& [a, b, c, d, e, f, g, h, i, j] = ALigne;
    (AVoir(a), AVoir(b), AVoir(c), AVoir(d), AVoir(e), AVoir(f), AVoir(g), AVoir(h), AVoir(i), AVoir(j));
  }
}

// What stays empty on purpose, each with its reason: the hook's own
// address and the name the registry's report gives it, none for what no
// hook stands for.
struct TException {
  const void* Crochet;
  const char* Nom;
  const char* Raison;
};
std::vector<TException> Exceptions() {
  constexpr const char* kSansRegle = "the teaching-service service hands it over, and no rule says what it does";
  return {
      {&sp::CrochetsService().AffecterCoefficientGeneralSelonChoixNotation,
       "TServiceService.AffecterCoefficientGeneralSelonChoixNotation", kSansRegle},
      {&sp::CrochetsService().ReexaminerServicePere, "TServiceService.ReexaminerServicePere", kSansRegle},
      {nullptr, "ExtraireServicesDuProfesseur",
       "runs on a teacher-edition load, which this program does not have: no hook stands for it"},
  };
}

// The empty members of a hook record, "Record#rank" each, into AVides; the
// excepted ones met empty, by name, into AExceptes.
template <class T>
void MembresVides(const char* ANom, T& ALigne, std::vector<std::string>& AVides, std::vector<std::string>& AExceptes) {
  const std::vector<TException> exceptions = Exceptions();
  int rang = 0;
  PourChaqueMembre(ALigne, [&](const auto& m) {
    const auto e =
        std::find_if(exceptions.begin(), exceptions.end(), [&](const TException& x) { return x.Crochet == &m; });
    if (!m) {
      if (e == exceptions.end())
        AVides.push_back(std::string(ANom) + "#" + std::to_string(rang));
      else
        AExceptes.push_back(e->Nom);
    }
    ++rang;
  });
}

class ProgramHooks : public TRouteEnProcessus {
 protected:
  ProgramHooks() : TRouteEnProcessus("/tmp/route-crochets-XXXXXX") {}
};

TEST_F(ProgramHooks, TheRunningProgramLeavesNoStepHookLookupOrRegistryRowEmptyButTheListedOnes) {
  std::vector<std::string> vides, exceptes;
  for (std::size_t e = 0; e < static_cast<std::size_t>(ss::TypeEtapeEnAttente::Nombre); ++e)
    if (!ss::EtapeEnAttenteInstallee(static_cast<ss::TypeEtapeEnAttente>(e)))
      vides.push_back("TypeEtapeEnAttente#" + std::to_string(e));
  MembresVides("TRecherchesSuppressionPersonnel", ss::RecherchesSuppressionPersonnel(), vides, exceptes);
  MembresVides("TCrochetsService", sp::CrochetsService(), vides, exceptes);
  MembresVides("TCrochetsClasse", sp::CrochetsClasse(), vides, exceptes);
  MembresVides("TCrochetsRelationGroupeEleve", sp::CrochetsRelationGroupeEleve(), vides, exceptes);
  MembresVides("TCrochetsParametresAbsence", sp::CrochetsParametresAbsence(), vides, exceptes);
  MembresVides("TCrochetsParametresPropriete", sp::CrochetsParametresPropriete(), vides, exceptes);
  if (!business::people::SuitePiliersAffectationInstallee()) vides.push_back("SuitePiliers");
  // The report's own rows: the excepted ones are its only empty ones.
  for (const ss::TCrochetRegistre& c : ss::CrochetsServicesQdr())
    if (!c.Installe || !c.Installe()) {
      const std::string nom = platform::U8(core::String(c.Classe) + u"." + c.Crochet);
      if (std::find(exceptes.begin(), exceptes.end(), nom) == exceptes.end()) vides.push_back(nom);
    }
  for (const auto table : {ss::ServicesLocauxQdr(), sp::ServicesLocauxVlq(), sp::ServicesLocauxClientVlq(),
                           sp::ServicesLocauxServeurHttpVlq()})
    for (const ss::TEntreeRegistre& r : table)
      if (!r.Creer) vides.push_back("registre:" + platform::U8(core::String(r.Classe)));
  EXPECT_EQ(vides, std::vector<std::string>{});
  // Every listed hook is still empty: one that gets its body leaves the list.
  for (const TException& e : Exceptions())
    if (e.Crochet) EXPECT_NE(std::find(exceptes.begin(), exceptes.end(), e.Nom), exceptes.end()) << e.Nom;
}

}  // namespace
}  // namespace tests::route::crochets_programme_test
