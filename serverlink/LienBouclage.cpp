#include "serverlink/LienBouclage.h"

#include "serverlink/CanalLien.h"
#include "serverlink/OrdreDeclencherException.h"

namespace serverlink {

TLienBouclage::TLienBouclage(objectdb::TInterlocuteur* ACoteServeur, std::vector<core::TClasse> AOrdresAutorises)
    : core::TObjetInterfacable(true), FCoteServeur(ACoteServeur), FOrdresAutorises(std::move(AOrdresAutorises)) {}

bool TLienBouclage::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<objectdb::ICommuniquantReseau>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

core::TRef<core::IResultat> TLienBouclage::EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole,
                                                                        const objectdb::TypeInfosEchange&,
                                                                        core::Integer AAutorisations,
                                                                        objectdb::TOrdreReseau* AOrdre) {
  if (!FOuvert) return core::NouvelleErreur(u"Tentative d'envoi sur connexion close");
  const std::string requete = SerialiserOrdre(*AOrdre, true);
  if (FGarderRequetes) FRequetes.push_back(requete);
  FAutorisations.push_back(AAutorisations);
  std::string reponse;
  {
    std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> recu;
    try {
      recu = LireOrdre(requete, true, FOrdresAutorises, FCoteServeur->FContexteSerialisation.Get());
    } catch (const std::exception& x) {
      FJournal.push_back(std::string("ordre refusé : ") + x.what());
      reponse = SerialiserOrdre(*OrdrePourException(x), true);
    }
    if (recu) {
      recu->FInterlocuteur = FCoteServeur;
      reponse = ExecuterEtRepondre(*recu, true, [&](const std::exception& x) {
        FJournal.push_back(std::string("ordre en échec : ") + x.what());
      });
    }
  }
  if (FGarderRequetes) FReponses.push_back(reponse);
  return LireReponseOrdre(*AOrdre, reponse, [&](const std::string& l) { FJournal.push_back(l); });
}

}  // namespace serverlink
