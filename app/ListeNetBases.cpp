#include "app/ListeNetBases.h"

#include "platform/ContexteProcessus.h"

#include <stdexcept>


namespace app {

using core::Integer;
using core::String;
using objectdb::TNetBase;

namespace {

TNetBase*& BasePubliee() {
  static TNetBase* b = nullptr;
  return b;
}

// The last separator of either form: stored names may keep backslashes.
size_t DernierSeparateur(const String& nom) { return nom.find_last_of(u"/\\"); }

}  // namespace

// ---- TCustomInstanciateurBase

void TCustomInstanciateurBase::Publier(TNetBase& b) {
  if (BasePubliee() == &b) return;
  if (BasePubliee()) throw std::logic_error("Impossible de publier deux bases");
  BasePubliee() = &b;
}

void TCustomInstanciateurBase::Depublier(TNetBase& b) {
  if (BasePubliee() == &b) BasePubliee() = nullptr;
}

void TCustomInstanciateurBase::SurAjoutBase(TNetBase& b) {
  if (b.GetRangBase() == 0) Publier(b);
}

void TCustomInstanciateurBase::SurSuppressionBase(TNetBase& b) { Depublier(b); }

void TCustomInstanciateurBase::SurChargementDepuisStream(TNetBase& b) {
  if (b.GetRangBase() == 0) Publier(b);
}

void TCustomInstanciateurBase::SurFermetureBase(TNetBase& b) { Depublier(b); }

TNetBase& TCustomInstanciateurBase::NetBasePubliee() {
  if (!BasePubliee()) throw std::logic_error("Aucune base n'est publi\xC3\xA9" "e");
  return *BasePubliee();
}

TNetBase* TCustomInstanciateurBase::NetBasePublieeOuNil() { return BasePubliee(); }

// ---- TListeNetBases

TListeNetBases::~TListeNetBases() { Vider(); }

const TListeNetBases::TPaire* TListeNetBases::Paire(Integer n) const {
  if (n < 0 || n >= Nombre() || !FRangs[static_cast<size_t>(n)].NetBase) return nullptr;
  return &FRangs[static_cast<size_t>(n)];
}

void TListeNetBases::Annoncer(TypeEvenementListeBases e, Integer rang) {
  for (const auto& a : FAuditeurs) a(e, rang);
}

TNetBase* TListeNetBases::GetNetBase(Integer n, TCustomInstanciateurBase* instanciateur) {
  if (const TPaire* p = Paire(n)) return p->NetBase.get();
  if (n < 0 || !instanciateur) return nullptr;
  TPaire paire;
  paire.Instanciateur = instanciateur;
  instanciateur->InstancierBase(static_cast<core::Cardinal>(n), paire.BaseXi, paire.NetBase);
  if (!paire.BaseXi || !paire.NetBase) throw std::logic_error("la fabrique n'a pas cr\xC3\xA9\xC3\xA9 la base");
  paire.NetBase->SetBaseXi(paire.BaseXi.get());
  instanciateur->ApresInstanciation(*paire.NetBase);
  if (n >= Nombre()) FRangs.resize(static_cast<size_t>(n) + 1);
  TPaire& place = FRangs[static_cast<size_t>(n)];
  place = std::move(paire);
  try {
    instanciateur->SurAjoutBase(*place.NetBase);
  } catch (...) {
    // A pair its factory refuses does not stay in the list. The persisted
    // side refers to the in-memory base: it goes first (assignment would
    // free the members in declaration order).
    place.NetBase.reset();
    place = TPaire{};
    throw;
  }
  Annoncer(TypeEvenementListeBases::ELB_AjoutCreation, n);
  return place.NetBase.get();
}

objectdb::TBaseXi* TListeNetBases::GetBaseXi(Integer n) const {
  const TPaire* p = Paire(n);
  return p ? p->BaseXi.get() : nullptr;
}

Integer TListeNetBases::RangLibre() const {
  for (Integer i = 0; i < Nombre(); ++i)
    if (!Paire(i)) return i;
  return Nombre();
}

void TListeNetBases::FreeNetBase(Integer n) {
  if (!Paire(n)) return;
  TPaire paire = std::move(FRangs[static_cast<size_t>(n)]);
  FRangs[static_cast<size_t>(n)] = TPaire{};
  paire.Instanciateur->SurSuppressionBase(*paire.NetBase);
  Annoncer(TypeEvenementListeBases::ELB_Suppression, n);
  // The persisted side refers to the in-memory base: it goes first.
  paire.NetBase.reset();
  paire.BaseXi.reset();
}

bool TListeNetBases::NetBaseAssignee(Integer n) const { return Paire(n) != nullptr; }

bool TListeNetBases::NetBaseChargee(Integer n) const {
  const TPaire* p = Paire(n);
  return p && p->NetBase->GetEstChargee();
}

String TListeNetBases::NomFichierNetBase(Integer n) const {
  const TPaire* p = Paire(n);
  if (!p) return {};
  const String& nom = p->NetBase->NomBase();
  const size_t i = DernierSeparateur(nom);
  return i == String::npos ? nom : nom.substr(i + 1);
}

bool TListeNetBases::RepertoireNetBase(Integer n, String& repertoire) const {
  const TPaire* p = Paire(n);
  if (!p || p->NetBase->NomBase().empty()) return false;
  const String& nom = p->NetBase->NomBase();
  const size_t i = DernierSeparateur(nom);
  repertoire = i == String::npos ? String() : nom.substr(0, i + 1);
  return true;
}

void TListeNetBases::Vider() {
  for (Integer i = Nombre() - 1; i >= 0; --i) FreeNetBase(i);
  FRangs.clear();
}

// ---- the process-wide list

void TListeNetBases::Reinitialiser() {
  Vider();
  FAuditeurs.clear();
}

TListeNetBases& GetListeNetBases() {
  static TListeNetBases l;
  static const platform::EnregistrementEtat enregistrement("app.ListeNetBases", [] { l.Reinitialiser(); });
  return l;
}

TNetBase* GetNetBase(Integer n, TCustomInstanciateurBase* i) { return GetListeNetBases().GetNetBase(n, i); }
Integer RangLibre() { return GetListeNetBases().RangLibre(); }
void FreeNetBase(Integer n) { GetListeNetBases().FreeNetBase(n); }
bool NetBaseChargee(Integer n) { return GetListeNetBases().NetBaseChargee(n); }
String NomFichierNetBase(Integer n) { return GetListeNetBases().NomFichierNetBase(n); }

}  // namespace app
