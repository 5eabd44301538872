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
void PrintTo(const TEntree& e, std::ostream* os);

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
core::TPossede<core::TCustomParametre> CopierFlux(const core::TCustomParametre& ASource);

core::TPossede<core::TCustomParametre> Copier(const core::TCustomParametre& ASource);

// The entry names of a command, in order.
std::vector<String> Noms(const TEnvoi& AEnvoi);

class TPersistanceEssai : public core::TObjetInterfacable, public virtual objectdb::IPersistanceParametresBase {
 public:
  TPersistanceEssai();
  ~TPersistanceEssai() override;

  void CheckInitTransaction() override;
  void NetModifier(Integer AMethode, const core::TCustomParametres& AParametres, bool) override;
  bool GestionLocale() override;
  core::Cardinal GetRangBase() override;
  String GetNomFichier() override;
  bool NetBaseEstChargee() override;

  // The command as the receiving side reads it.
  static std::unique_ptr<core::TDictionnaireParametres> Dictionnaire(const TEnvoi& AEnvoi);
  static std::unique_ptr<core::TDictionnaireParametres> Dictionnaire(core::TCustomParametres AValeurs);
  // Replays every recorded command on ASet.
  void Rejouer(objectdb::TParametresBase& ASet) const;

  std::vector<TEnvoi> Envois;
  std::function<void()> AuEnvoi;  // runs as each command is handed over
  int Sauvegardes = 0;
  bool Locale = false;
};

// Gathers the journal events while it lives.
class TJournalEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournalEssai();
  ~TJournalEssai() override;
  void AjouterEvenement(core::StringView, core::StringView, Integer, core::StringView ADetail,
                        core::StringView) override;
  std::filesystem::path NomFichierJournal(Integer) override;
  std::string ContenuJournal(Integer) override;
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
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
  void Entendre(objectdb::TPublisher&, const objectdb::TypeCheminEvenement& AChemin, void* AArgument);
  void Abonner(objectdb::TPublisherParametresBase& APublisher, objectdb::TParametresBase& ASet);
  std::vector<String> Cles;
  std::vector<void*> Arguments;
};

}  // namespace model::params::essai
