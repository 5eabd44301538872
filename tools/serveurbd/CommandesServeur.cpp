#include "tools/serveurbd/CommandesServeur.h"

#include <string>

#include "core/Serialisation.h"
#include "objectdb/BaseXi.h"
#include "objectdb/NetBaseTrans.h"
#include "objectdb/NetParametresBase.h"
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

// A parameter as the command will own it: written and read back in the
// form the command travels in, so that it is exactly what a peer replays.
core::TPossede<core::TCustomParametre> CopieParametre(core::TCustomParametre& AParametre) {
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(core::Creer<core::TBinaryFormatter>());
  f->SerialiserObjet(&AParametre, core::TFSElements::Format());
  f->Stream()->SetPosition(0);
  core::TPossede<core::TObject> lu = f->DeserialiserObjet(core::TFSElements::Format());
  auto copie = core::PossedeComme<core::TCustomParametre>(lu);
  if (!copie) throw core::EReadError();
  copie->SetNom(AParametre.Nom());
  return copie;
}

Cardinal Numero(const core::String& ATexte) {
  Cardinal n = 0;
  for (const char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + static_cast<Cardinal>(c - u'0');
  }
  return n;
}

}  // namespace

TInterlocuteurDiffusion::TInterlocuteurDiffusion(serverlink::TKxServeur& AServeur, odb::TypeGenreEchange AGenre)
    : odb::TInterlocuteurReseau(odb::TComportementAsynchrone::Classe(),
                                TRef<odb::ICommuniquantReseau>(core::CreerRef<TCommuniquantServeur>(AServeur)),
                                odb::TypeDefinitionProtocole::TCP),
      FGenre(AGenre) {}

odb::TypeInfosEchange TInterlocuteurDiffusion::ConstruireInfosEchange() {
  odb::TypeInfosEchange r;
  r.Genre = FGenre;
  r.IdentConnexion = FIdent;
  return r;
}

// A set's persistence while the recorder lives: the companion's answers,
// and the change recorded where the companion's item would drop it.
class TRelaisParametres : public core::TObjetInterfacable, public virtual odb::IPersistanceParametresBase {
 public:
  TRelaisParametres(TEnregistreurCommandes& AEnregistreur, odb::TNetParametresBase& ACompagnon)
      : core::TObjetInterfacable(false), FEnregistreur(AEnregistreur), FCompagnon(ACompagnon) {
    FCompagnon.ParametresBase()->SetPersistance(this);
  }
  ~TRelaisParametres() override {
    if (FCompagnon.ParametresBase()->Persistance() == this) FCompagnon.ParametresBase()->SetPersistance(&FCompagnon);
  }

  void CheckInitTransaction() override { FCompagnon.CheckInitTransaction(); }
  void NetModifier(Integer AIdentifiantMethode, const core::TCustomParametres& AParametres, bool) override {
    FEnregistreur.RemettreParametres(FCompagnon.Nom(), AIdentifiantMethode, AParametres);
  }
  bool GestionLocale() override { return FCompagnon.GestionLocale(); }
  Cardinal GetRangBase() override { return FCompagnon.GetRangBase(); }
  core::String GetNomFichier() override { return FCompagnon.GetNomFichier(); }
  bool NetBaseEstChargee() override { return FCompagnon.NetBaseEstChargee(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<odb::IPersistanceParametresBase>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TEnregistreurCommandes& FEnregistreur;
  odb::TNetParametresBase& FCompagnon;
};

TEnregistreurCommandes::TEnregistreurCommandes(odb::TBaseXi& ABaseXi, odb::TNetBaseTrans& ANetBase,
                                               odb::TInterlocuteur* AInterlocuteur, TFabriqueCommande AFabrique)
    : FBaseXi(ABaseXi), FNetBase(ANetBase), FInterlocuteur(AInterlocuteur), FFabrique(std::move(AFabrique)) {
  if (!FFabrique)
    FFabrique = [](odb::TNetXi* ANetXi, odb::TypeNetCommande AOperation, Cardinal ANumero) {
      return std::unique_ptr<odb::TCommandeModificationArticle, core::TLibereur>(
          core::Creer<odb::TCommandeModificationArticle>(ANetXi, AOperation, ANumero).release());
    };
  for (Integer i = 0; i < FBaseXi.NombreTables(); ++i) {
    odb::TXiClientServeur_* table = FBaseXi.GetTableParIndice(i);
    odb::TypeCallbackNotification rappel{table, &kCodeRappel,
                                         [this, table](odb::TPublisher&, const odb::TypeCheminEvenement& c, void*) {
                                           SurChangement(table, c);
                                         }};
    FBaseXi.Publisher().AbonnerXiCS(table, odb::TypeOperation::cNotifGenerique, 0, rappel);
  }
  FDonneeParametres = dynamic_cast<odb::TNetDonneeParametresBase*>(FNetBase.GetNetDonneeDuNom(odb::kNomDonneeParametresBase));
  if (!FDonneeParametres) return;
  for (const auto& [nom, compagnon] : FDonneeParametres->Companions())
    if (compagnon->ParametresBase()) FRelais.emplace_back(core::Creer<TRelaisParametres>(*this, *compagnon).release());
}

TEnregistreurCommandes::~TEnregistreurCommandes() {
  FRelais.clear();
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
      FSuppressions[{netXi, numero}] = FFabrique(netXi, odb::TypeNetCommande::S, numero);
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
    commande = FFabrique(ANetXi, AOperation, ANumero);
  }
  Remettre(odb::PCommande(commande.release()));
}

void TEnregistreurCommandes::RemettreParametres(const core::String& ANomParametres, Integer AIdentifiantMethode,
                                                const core::TCustomParametres& AParametres) {
  core::TCustomParametres copies;
  for (const auto& p : AParametres)
    if (p) copies.push_back(CopieParametre(*p));
  Remettre(odb::PCommande(core::Creer<odb::TCommandeModificationParametreBase>(FDonneeParametres, ANomParametres,
                                                                               AIdentifiantMethode, std::move(copies))
                              .release()));
}

void TEnregistreurCommandes::Remettre(odb::PCommande ACommande) {
  ACommande->FInterlocuteur = FInterlocuteur;
  ++FNombreCommandes;
  FNetBase.GestionCommande(std::move(ACommande));
}

}  // namespace tools::serveurbd
