#include "tools/serveurbd/CommandesServeur.h"

#include <string>

#include "objectdb/BaseXi.h"
#include "objectdb/NetBaseTrans.h"
#include "objectdb/NetXi.h"
#include "serverlink/KxServeur.h"

namespace tools::serveurbd {

namespace odb = objectdb;
using core::TRef;

namespace {

// The link's server end as the interlocutor's communicant: orders go out
// without waiting, to the connections their exchange kind selects.
class TCommuniquantServeur : public core::TObjetInterfacable, public virtual odb::ICommuniquantReseau {
 public:
  explicit TCommuniquantServeur(serverlink::TKxServeur& AServeur) : core::TObjetInterfacable(true), FServeur(AServeur) {}
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return true; }
  bool GetModeExclusif() override { return false; }
  TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(odb::TypeDefinitionProtocole, const odb::TypeInfosEchange&, Integer,
                                                     odb::TOrdreReseau*) override {
    return core::NouvelleErreur(u"Le serveur n'attend pas de réponse de ses clients");
  }
  void EnvoyerOrdreReseauAsynchrone(odb::TypeDefinitionProtocole, const odb::TypeInfosEchange& AInfos, Integer,
                                    odb::TOrdreReseau* AOrdre) override {
    if (AOrdre) FServeur.EnvoyerOrdre(AInfos.Genre, AInfos.IdentConnexion, *AOrdre);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<odb::ICommuniquantReseau>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  serverlink::TKxServeur& FServeur;
};

bool Operation(const core::String& ANom, odb::TypeOperation& AOperation) {
  for (auto o : {odb::TypeOperation::cNotifApresCreation, odb::TypeOperation::cNotifApresModification,
                 odb::TypeOperation::cNotifAvantSuppression, odb::TypeOperation::cNotifApresSuppression})
    if (odb::NomOperation(o) == ANom) {
      AOperation = o;
      return true;
    }
  return false;
}

// One code for this listener; the table tells its subscriptions apart.
const char kCodeRappel = 0;

Cardinal Numero(const core::String& ATexte) {
  Cardinal n = 0;
  for (const char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + static_cast<Cardinal>(c - u'0');
  }
  return n;
}

}  // namespace

TInterlocuteurDiffusion::TInterlocuteurDiffusion(serverlink::TKxServeur& AServeur)
    : odb::TInterlocuteurReseau(odb::TComportementAsynchrone::Classe(),
                                TRef<odb::ICommuniquantReseau>(core::CreerRef<TCommuniquantServeur>(AServeur)),
                                odb::TypeDefinitionProtocole::TCP) {}

odb::TypeInfosEchange TInterlocuteurDiffusion::ConstruireInfosEchange() {
  odb::TypeInfosEchange r;
  r.Genre = odb::TypeGenreEchange::GE_TousLoguesAvecBaseChargee;
  return r;
}

TEnregistreurCommandes::TEnregistreurCommandes(odb::TBaseXi& ABaseXi, odb::TNetBaseTrans& ANetBase,
                                               odb::TInterlocuteur* AInterlocuteur)
    : FBaseXi(ABaseXi), FNetBase(ANetBase), FInterlocuteur(AInterlocuteur) {
  for (Integer i = 0; i < FBaseXi.NombreTables(); ++i) {
    odb::TXiClientServeur_* table = FBaseXi.GetTableParIndice(i);
    odb::TypeCallbackNotification rappel{table, &kCodeRappel,
                                         [this, table](odb::TPublisher&, const odb::TypeCheminEvenement& c, void*) {
                                           SurChangement(table, c);
                                         }};
    FBaseXi.Publisher().AbonnerXiCS(table, odb::TypeOperation::cNotifGenerique, 0, rappel);
  }
}

TEnregistreurCommandes::~TEnregistreurCommandes() {
  for (Integer i = 0; i < FBaseXi.NombreTables(); ++i) {
    odb::TXiClientServeur_* table = FBaseXi.GetTableParIndice(i);
    FBaseXi.Publisher().DesabonnerXiCS(table, odb::TypeOperation::cNotifGenerique, 0, {table, &kCodeRappel, {}});
  }
}

// The path below the table's node: the operation's name, the row's number.
void TEnregistreurCommandes::SurChangement(odb::TXiClientServeur_* ATable, const odb::TypeCheminEvenement& AChemin) {
  odb::TypeOperation operation;
  if (AChemin.size() != 2 || !Operation(AChemin[0], operation)) return;
  const Cardinal numero = Numero(AChemin[1]);
  auto* netXi = dynamic_cast<odb::TNetXi*>(ATable->GetPersistance());
  if (!netXi || numero == 0) return;
  switch (operation) {
    case odb::TypeOperation::cNotifApresCreation: return Remettre(netXi, odb::TypeNetCommande::C, numero);
    case odb::TypeOperation::cNotifApresModification: return Remettre(netXi, odb::TypeNetCommande::M, numero);
    case odb::TypeOperation::cNotifAvantSuppression:
      FSuppressions[{netXi, numero}].reset(
          core::Creer<odb::TCommandeModificationArticle>(netXi, odb::TypeNetCommande::S, numero).release());
      return;
    case odb::TypeOperation::cNotifApresSuppression: return Remettre(netXi, odb::TypeNetCommande::S, numero);
    default: return;
  }
}

void TEnregistreurCommandes::Remettre(odb::TNetXi* ANetXi, odb::TypeNetCommande AOperation, Cardinal ANumero) {
  std::unique_ptr<odb::TCommandeModificationArticle, core::TLibereur> commande;
  if (AOperation == odb::TypeNetCommande::S) {
    auto it = FSuppressions.find({ANetXi, ANumero});
    if (it == FSuppressions.end()) return;
    commande = std::move(it->second);
    FSuppressions.erase(it);
  } else {
    commande.reset(core::Creer<odb::TCommandeModificationArticle>(ANetXi, AOperation, ANumero).release());
  }
  commande->FInterlocuteur = FInterlocuteur;
  ++FNombreCommandes;
  FNetBase.GestionCommande(odb::PCommande(commande.release()));
}

}  // namespace tools::serveurbd
