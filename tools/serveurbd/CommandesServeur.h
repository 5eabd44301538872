#pragma once
// How the simulated server makes a change of its base durable and known.
//
// TEnregistreurCommandes listens to every table of one in-memory base and
// turns each change made there (creation, modification, deletion) into the
// modification command a client applies ("MA"), and each change of one of
// the base's parameter sets (those of its "PARAMBASE" item, when it has one)
// into the parameter command that replays the same setter ("MP"). Each goes
// to the transactional base (objectdb/NetBaseTrans.h): inside a transaction
// it waits for the outermost commit, which appends the commands to the
// base's file and gives them to the base's network notifier; a rollback
// drops them (and the transaction's backups put the sets back). The commands
// name the interlocutor they go out through.
//
// A set reaches its storage through its persistence: while this object
// lives, each set of "PARAMBASE" has a relay as its persistence, which
// answers as the set's stored companion does and records the changes the
// companion's item would drop; the companion is put back on destruction.
//
// TInterlocuteurDiffusion sends what it is given to every connection of an
// exchange kind (by default every logged connection whose base is loaded,
// GE_TousLoguesAvecBaseChargee), the caller of the change included, through
// the server end of the link: the caller gets the command before its call's
// answer, so a row it created is in its copy, under the server's ident, when
// the answer names it.
//
// Neither owns the base nor the link; both must outlive these objects.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "objectdb/CommandesModification.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/Publisher.h"

namespace objectdb {
class TBaseXi;
class TNetBaseTrans;
class TNetDonneeParametresBase;
class TNetXi;
class TXiClientServeur_;
}  // namespace objectdb
namespace serverlink {
class TKxServeur;
}

namespace tools::serveurbd {

using core::Cardinal;
using core::Integer;

class TInterlocuteurDiffusion : public objectdb::TInterlocuteurReseau {
 public:
  explicit TInterlocuteurDiffusion(
      serverlink::TKxServeur& AServeur,
      objectdb::TypeGenreEchange AGenre = objectdb::TypeGenreEchange::GE_TousLoguesAvecBaseChargee);
  objectdb::TypeInfosEchange ConstruireInfosEchange() override;
  // Who what follows goes to; GE_Unique with an ident no connection has
  // sends it to none.
  void SetDestinataires(objectdb::TypeGenreEchange AGenre, Integer AIdent = 0) {
    FGenre = AGenre;
    FIdent = AIdent;
  }
  objectdb::TypeGenreEchange Genre() const { return FGenre; }
  Integer Ident() const { return FIdent; }

 private:
  objectdb::TypeGenreEchange FGenre;
  Integer FIdent = 0;
};

class TRelaisParametres;

class TEnregistreurCommandes {
 public:
  // What a record change becomes: by default the plain record command.
  using TFabriqueCommande = std::function<std::unique_ptr<objectdb::TCommandeModificationArticle, core::TLibereur>(
      objectdb::TNetXi*, objectdb::TypeNetCommande, Cardinal)>;

  TEnregistreurCommandes(objectdb::TBaseXi& ABaseXi, objectdb::TNetBaseTrans& ANetBase,
                         objectdb::TInterlocuteur* AInterlocuteur, TFabriqueCommande AFabrique = {});
  ~TEnregistreurCommandes();
  TEnregistreurCommandes(const TEnregistreurCommandes&) = delete;
  TEnregistreurCommandes& operator=(const TEnregistreurCommandes&) = delete;

  // Commands made so far (committed or not).
  Cardinal NombreCommandes() const { return FNombreCommandes; }
  // The base's parameter item, null when it has none.
  objectdb::TNetDonneeParametresBase* DonneeParametres() const { return FDonneeParametres; }

  // A set's change, as its setter hands it over (its parameters copied).
  void RemettreParametres(const core::String& ANomParametres, Integer AIdentifiantMethode,
                          const core::TCustomParametres& AParametres);

 private:
  void SurChangement(objectdb::TXiClientServeur_* ATable, const objectdb::TypeCheminEvenement& AChemin);
  void Remettre(objectdb::TNetXi* ANetXi, objectdb::TypeNetCommande AOperation, Cardinal ANumero);
  void Remettre(std::unique_ptr<objectdb::TCommandeModification, core::TLibereur> ACommande);

  objectdb::TBaseXi& FBaseXi;
  objectdb::TNetBaseTrans& FNetBase;
  objectdb::TInterlocuteur* FInterlocuteur;
  TFabriqueCommande FFabrique;
  Cardinal FNombreCommandes = 0;
  // Deletions are imaged before the row goes, handed over once it went.
  std::map<std::pair<const objectdb::TNetXi*, Cardinal>,
           std::unique_ptr<objectdb::TCommandeModificationArticle, core::TLibereur>>
      FSuppressions;
  objectdb::TNetDonneeParametresBase* FDonneeParametres = nullptr;
  std::vector<std::unique_ptr<TRelaisParametres, core::TLibereur>> FRelais;
};

}  // namespace tools::serveurbd
