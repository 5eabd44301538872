#pragma once
// Test doubles for the parameter sets: a persistence that records every
// command (entry names, value texts and copies of the values, to replay
// them), and a listener of the sets' notifications.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/DictionnaireExtensions.h"
#include "core/FluxSerialisable.h"
#include "core/InterfacesApplication.h"
#include "core/Parametres.h"
#include "core/ProprietesPubliees.h"
#include "objectdb/ParametresBase.h"

namespace model::params::essai {

using core::Integer;
using core::String;

struct TEntree {
  String Nom;
  String Valeur;
  friend bool operator==(const TEntree&, const TEntree&) = default;
};
inline void PrintTo(const TEntree& e, std::ostream* os) {
  *os << std::string(e.Nom.begin(), e.Nom.end()) << "=" << std::string(e.Valeur.begin(), e.Valeur.end());
}

struct TEnvoi {
  Integer Methode = 0;
  std::vector<TEntree> Entrees;
  std::vector<std::unique_ptr<core::TCustomParametre, core::TLibereur>> Copies;
};

template <class P>
core::TPossede<core::TCustomParametre> CopierSi(const core::TCustomParametre& ASource) {
  if (!dynamic_cast<const P*>(&ASource)) return nullptr;
  auto copie = P::CreateParNom(ASource.Nom());
  copie->Assign(ASource);
  return copie;
}

// An object entry holding a stream: a copy owning a copy of the stream.
inline core::TPossede<core::TCustomParametre> CopierFlux(const core::TCustomParametre& ASource) {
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

inline core::TPossede<core::TCustomParametre> Copier(const core::TCustomParametre& ASource) {
  core::TPossede<core::TCustomParametre> c = CopierFlux(ASource);
  for (auto f : {&CopierSi<core::TParametreBooleen>, &CopierSi<core::TParametreCardinal>,
                 &CopierSi<core::TParametreInteger>, &CopierSi<core::TParametreReal>,
                 &CopierSi<core::TParametreDateTime>, &CopierSi<core::TParametreString>,
                 &CopierSi<core::TParametreDomaine>})
    if (!c) c = f(ASource);
  return c;
}

// The entry names of a command, in order.
inline std::vector<String> Noms(const TEnvoi& AEnvoi) {
  std::vector<String> n;
  for (const auto& e : AEnvoi.Entrees) n.push_back(e.Nom);
  return n;
}

class TPersistanceEssai : public core::TObjetInterfacable, public virtual objectdb::IPersistanceParametresBase {
 public:
  TPersistanceEssai() : core::TObjetInterfacable(false) {}

  void CheckInitTransaction() override { ++Sauvegardes; }
  void NetModifier(Integer AMethode, const core::TCustomParametres& AParametres, bool) override {
    TEnvoi e;
    e.Methode = AMethode;
    for (const auto& p : AParametres) {
      e.Entrees.push_back({p->Nom(), p->TexteValeur()});
      e.Copies.emplace_back(Copier(*p));
    }
    Envois.push_back(std::move(e));
    if (AuEnvoi) AuEnvoi();
  }
  bool GestionLocale() override { return Locale; }
  core::Cardinal GetRangBase() override { return 0; }
  String GetNomFichier() override { return {}; }
  bool NetBaseEstChargee() override { return true; }

  // The command as the receiving side reads it.
  static std::unique_ptr<core::TDictionnaireParametres> Dictionnaire(const TEnvoi& AEnvoi) {
    auto d = std::make_unique<core::TDictionnaireParametres>(true);
    for (const auto& c : AEnvoi.Copies) d->SetValeur(c->Nom(), Copier(*c).release());  // the dictionary owns it
    return d;
  }
  static std::unique_ptr<core::TDictionnaireParametres> Dictionnaire(core::TCustomParametres AValeurs) {
    auto d = std::make_unique<core::TDictionnaireParametres>(true);
    for (auto& v : AValeurs) {
      const core::String nom = v->Nom();
      d->SetValeur(nom, v.release());
    }
    return d;
  }
  // Replays every recorded command on ASet.
  void Rejouer(objectdb::TParametresBase& ASet) const {
    for (const auto& e : Envois) ASet.TraiterCommandeModification(e.Methode, *Dictionnaire(e));
  }

  std::vector<TEnvoi> Envois;
  std::function<void()> AuEnvoi;  // runs as each command is handed over
  int Sauvegardes = 0;
  bool Locale = false;
};

// Gathers the journal events while it lives.
class TJournalEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournalEssai() : core::TObjetInterfacable(false) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                             static_cast<core::IJournauxEvenements*>(this));
  }
  ~TJournalEssai() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID); }
  void AjouterEvenement(core::StringView, core::StringView, Integer, core::StringView ADetail,
                        core::StringView) override {
    Lignes.emplace_back(ADetail);
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// A set initialised over a recording persistence.
template <class S>
struct TSetEssai {
  TSetEssai() {
    Set.Initialiser();
    Set.SetPersistance(&P);
  }
  TPersistanceEssai P;
  S Set;
  // The set as the receiving side sees it after replaying every command.
  std::unique_ptr<S> Copie() const {
    auto c = std::make_unique<S>();
    c->Initialiser();
    P.Rejouer(*c);
    return c;
  }
};

class TEcouteur {
 public:
  void Entendre(objectdb::TPublisher&, const objectdb::TypeCheminEvenement& AChemin, void* AArgument) {
    Cles.push_back(AChemin.empty() ? String() : AChemin.back());
    Arguments.push_back(AArgument);
  }
  void Abonner(objectdb::TPublisherParametresBase& APublisher, objectdb::TParametresBase& ASet) {
    APublisher.GestionAbonnementParametreBase(true, &ASet, objectdb::TypeOperation::cNotifGenerique, {},
                                              objectdb::CallbackDe<&TEcouteur::Entendre>(this));
  }
  std::vector<String> Cles;
  std::vector<void*> Arguments;
};

}  // namespace model::params::essai
