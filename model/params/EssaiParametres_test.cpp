// The bodies of the parameter sets' test doubles, compiled once per test
// binary.
#include "model/params/EssaiParametres_test.h"

#include <string>
#include <utility>

namespace model::params::essai {

void PrintTo(const TEntree& e, std::ostream* os) {
  *os << std::string(e.Nom.begin(), e.Nom.end()) << "=" << std::string(e.Valeur.begin(), e.Valeur.end());
}

core::TPossede<core::TCustomParametre> CopierFlux(const core::TCustomParametre& ASource) {
  const auto* o = dynamic_cast<const core::TParametreObject*>(&ASource);
  const auto* flux = o ? dynamic_cast<const core::TFluxSerialisable*>(o->Valeur()) : nullptr;
  if (!flux) return nullptr;
  auto copie = core::TParametreObject::CreateParNom(ASource.Nom());
  auto f = core::Creer<core::TFluxSerialisable>();
  f->WriteBuffer(flux->Memory(), flux->GetSize());
  copie->SetLibererValeur(true);
  copie->SetValeur(f.release());
  return copie;
}

core::TPossede<core::TCustomParametre> Copier(const core::TCustomParametre& ASource) {
  core::TPossede<core::TCustomParametre> c = CopierFlux(ASource);
  for (auto f : {&CopierSi<core::TParametreBooleen>, &CopierSi<core::TParametreCardinal>,
                 &CopierSi<core::TParametreInteger>, &CopierSi<core::TParametreReal>,
                 &CopierSi<core::TParametreDateTime>, &CopierSi<core::TParametreString>,
                 &CopierSi<core::TParametreDomaine>})
    if (!c) c = f(ASource);
  return c;
}

std::vector<String> Noms(const TEnvoi& AEnvoi) {
  std::vector<String> n;
  for (const auto& e : AEnvoi.Entrees) n.push_back(e.Nom);
  return n;
}

TPersistanceEssai::TPersistanceEssai() : core::TObjetInterfacable(false) {}
TPersistanceEssai::~TPersistanceEssai() = default;

void TPersistanceEssai::CheckInitTransaction() { ++Sauvegardes; }
void TPersistanceEssai::NetModifier(Integer AMethode, const core::TCustomParametres& AParametres, bool) {
  TEnvoi e;
  e.Methode = AMethode;
  for (const auto& p : AParametres) {
    e.Entrees.push_back({p->Nom(), p->TexteValeur()});
    e.Copies.emplace_back(Copier(*p));
  }
  Envois.push_back(std::move(e));
  if (AuEnvoi) AuEnvoi();
}
bool TPersistanceEssai::GestionLocale() { return Locale; }
core::Cardinal TPersistanceEssai::GetRangBase() { return 0; }
String TPersistanceEssai::GetNomFichier() { return {}; }
bool TPersistanceEssai::NetBaseEstChargee() { return true; }

std::unique_ptr<core::TDictionnaireParametres> TPersistanceEssai::Dictionnaire(const TEnvoi& AEnvoi) {
  auto d = std::make_unique<core::TDictionnaireParametres>(true);
  for (const auto& c : AEnvoi.Copies) d->SetValeur(c->Nom(), Copier(*c).release());  // the dictionary owns it
  return d;
}
std::unique_ptr<core::TDictionnaireParametres> TPersistanceEssai::Dictionnaire(core::TCustomParametres AValeurs) {
  auto d = std::make_unique<core::TDictionnaireParametres>(true);
  for (auto& v : AValeurs) {
    const core::String nom = v->Nom();
    d->SetValeur(nom, v.release());
  }
  return d;
}
void TPersistanceEssai::Rejouer(objectdb::TParametresBase& ASet) const {
  for (const auto& e : Envois) ASet.TraiterCommandeModification(e.Methode, *Dictionnaire(e));
}

TJournalEssai::TJournalEssai() : core::TObjetInterfacable(false) {
  core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                           static_cast<core::IJournauxEvenements*>(this));
}
TJournalEssai::~TJournalEssai() {
  core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID);
}
void TJournalEssai::AjouterEvenement(core::StringView, core::StringView, Integer, core::StringView ADetail,
                                     core::StringView) {
  Lignes.emplace_back(ADetail);
}
std::filesystem::path TJournalEssai::NomFichierJournal(Integer) { return {}; }
std::string TJournalEssai::ContenuJournal(Integer) { return {}; }
bool TJournalEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TEcouteur::Entendre(objectdb::TPublisher&, const objectdb::TypeCheminEvenement& AChemin, void* AArgument) {
  Cles.push_back(AChemin.empty() ? String() : AChemin.back());
  Arguments.push_back(AArgument);
}
void TEcouteur::Abonner(objectdb::TPublisherParametresBase& APublisher, objectdb::TParametresBase& ASet) {
  APublisher.GestionAbonnementParametreBase(true, &ASet, objectdb::TypeOperation::cNotifGenerique, {},
                                            objectdb::CallbackDe<&TEcouteur::Entendre>(this));
}

}  // namespace model::params::essai
