#include "formats/shared/NetTableQdr_FichierExterne.h"

#include <limits>

#include "objectdb/ChargementBase.h"
#include "objectdb/InterfacesNetBase.h"

namespace formats::shared {

using P = TypeProduitQuorvel;
using objectdb::TypeEtatBase;

bool TNetFichierExterne::CheminRacinePourGenre(Cardinal AGenre, String& APathRepertoire) const {
  APathRepertoire.clear();
  if (AGenre < 1 || AGenre > 3) return false;
  if (auto* table = TableFichierExterne()) APathRepertoire = table->GetRepertoireRacinePourGenre(AGenre);
  return true;
}

std::unique_ptr<core::TDeclarationTable> TNetFichierExterne::DecrireStructure(core::TypeFormatSpecifiqueSQL AFormat) const {
  auto r = std::make_unique<core::TDeclarationTable>(kPrefixeStructureFichierExterne + FNomDonnee, AFormat);
  const auto champ = [&r](std::unique_ptr<core::TStructureChamp> AChamp, bool ANullInterdit) {
    AChamp->SetNullInterdit(ANullInterdit);
    return r->AjouterChamp(std::move(AChamp));
  };
  core::TStructureChamp* ident = champ(std::make_unique<core::TStructureChampCardinal>(u"IDENT"), true);
  core::TStructureChamp* genre = champ(std::make_unique<core::TStructureChampCardinal>(u"GENRE"), true);
  core::TStructureChamp* chemin = champ(std::make_unique<core::TStructureChampChaine>(u"CHEMINRELATIF", 255), true);
  champ(std::make_unique<core::TStructureChampInteger>(u"TAILLE"), false);
  champ(std::make_unique<core::TStructureChampChaine>(u"CHECKSUM", 65), false);
  r->DefinirClePrimaire(std::make_unique<core::TStructureContraintePK>(
      kPrefixeClePrimaireFichierExterne + FNomDonnee, std::vector<core::TStructureChamp*>{ident}));
  r->AjouterIndex(std::make_unique<core::TStructureIndex>(kPrefixeIndexFichierExterne + FNomDonnee, false,
                                                          std::vector<core::TStructureChamp*>{genre, chemin}));
  return r;
}

void TNetFichierExterne::RemplirLigneStructure(const TypeNetFichierExterne& N, core::TDeclarationTable& AStructure) {
  // The export's size column is a 32-bit integer: a size beyond it reads
  // as its largest value rather than wrapping to a false one.
  constexpr core::Int64 kMax = std::numeric_limits<Integer>::max();
  const Integer taille = static_cast<Integer>(N.Taille > kMax ? kMax : (N.Taille < 0 ? 0 : N.Taille));
  for (Integer i = 0; i < AStructure.NombreChamps(); ++i) {
    core::TStructureChamp* c = AStructure.Champ(i);
    if (c->Nom() == u"IDENT")
      c->SetValeur(N.Ident);
    else if (c->Nom() == u"GENRE")
      c->SetValeur(N.Genre);
    else if (c->Nom() == u"CHEMINRELATIF")
      c->SetValeur(N.CheminRelatif);
    else if (c->Nom() == u"TAILLE")
      c->SetValeur(taille);
    else if (c->Nom() == u"CHECKSUM")
      c->SetValeur(N.Checksum);
  }
}

void TNetFichierExterne::FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) {
  TNetXiQdrDisposition::FaireApresLectureDonnee(AErreur);
  if (!FInfosNetBase) return;
  const objectdb::TChargementBase* chargement = FInfosNetBase->GetChargement();
  if (chargement && chargement->LitUnStream()) return;
  if (!FInfosNetBase->GetVersionLue().EgalA(FInfosNetBase->GetVersionEcriture(), 3)) return;
  if (const auto service = GetServiceFichierExterne(FBaseXi)) service->RollBack();
}

void TNetFichierExterne::FaireApresEcritureDonnee(TRef<core::IErreur>& AErreur) {
  TNetXiQdrDisposition::FaireApresEcritureDonnee(AErreur);
  auto* table = TableFichierExterne();
  if (EtatBase(TypeEtatBase::ebEnEnregistrerSous) && table)
    if (const auto base = InterfaceBase<objectdb::INetBaseDonnees>()) table->ResetConfiguration(base->GetNomBase());
  if (EtatBase(TypeEtatBase::ebCopieNonProprietaire) || !FBaseXi || !FBaseXi->ListeProxies()) return;
  if (const auto service = GetServiceFichierExterne(FBaseXi)) service->SupprimerRollBackInformations();
}

Cardinal fichier_externe::GenreAvant12(const TNetXiQdr&, Cardinal AGenre, TRef<core::IErreur>&) {
  return AGenre == 1 ? 1 : AGenre == 2 ? 6 : 0;
}

void TGestionnaireArticlesInitiauxFichiersExternesQDR::GererArticlesPreExistants(bool) {
  if (auto* table = Table<TXiFichierExterne>()) table->ResetConfiguration(FNomBase);
}

objectdb::TNetXi* InstancierFichierExterne(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiFichierExterne, TNetFichiersExternesQDR>(
      ANetBase, u"FICHIEREXTERNE",
      {RegleLue<TNetFichierExterneVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 11, 0, 99, 0>)});
  if (r)
    AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxFichiersExternesQDR>(ANetBase.GetBaseXi(),
                                                                                           ANetBase.NomBase()));
  return r;
}

}  // namespace formats::shared
