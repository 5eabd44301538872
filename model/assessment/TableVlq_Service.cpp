#include "model/assessment/TableVlq_Service.h"

namespace model::assessment {

namespace {
using E = TypeService;
}

const core::TDescriptionType& QuorvelDescriptionDe(TypeService*) {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::description::Record("TypeService", sizeof(E));
#define QUORVEL_CHAMP(N) ChampDecrit(u"" #N, &E::N)
    r.Champs = {QUORVEL_CHAMP(Ident),
                QUORVEL_CHAMP(GenreService),
                QUORVEL_CHAMP(AfficherSurMatiere),
                QUORVEL_CHAMP(AfficherSousMatiere),
                QUORVEL_CHAMP(AfficherMoyenneSousMatiere),
                QUORVEL_CHAMP(AfficherProfResponsable),
                QUORVEL_CHAMP(AfficherProfSousMatiere),
                QUORVEL_CHAMP(AfficherToutProfSurLigneResponsable),
                QUORVEL_CHAMP(AfficherMatiereProfSurMemeLigne),
                QUORVEL_CHAMP(AfficherMatiereSousService),
                QUORVEL_CHAMP(AvecMoyenneMatiere),
                QUORVEL_CHAMP(AfficherMoyenneRegroupement),
                QUORVEL_CHAMP(AppreciationParSousService),
                QUORVEL_CHAMP(Facultatif),
                QUORVEL_CHAMP(Visible),
                QUORVEL_CHAMP(EstPersonnalise),
                QUORVEL_CHAMP(IdentServicePere),
                QUORVEL_CHAMP(IdentServiceRattachement),
                QUORVEL_CHAMP(NumeroSurMatiere),
                QUORVEL_CHAMP(NumeroMatiere),
                QUORVEL_CHAMP(NumeroProfesseur),
                QUORVEL_CHAMP(NumeroClasse),
                QUORVEL_CHAMP(NumeroGroupe),
                QUORVEL_CHAMP(NumeroRelationMatiereMEF),
                QUORVEL_CHAMP(OrdreRegroupement),
                QUORVEL_CHAMP(OrdreDansRegroupement),
                QUORVEL_CHAMP(OrdreDansReleve),
                QUORVEL_CHAMP(VolumeHoraire),
                QUORVEL_CHAMP(EstEnCoEnseignement),
                QUORVEL_CHAMP(VisibleDansReleve)};
#undef QUORVEL_CHAMP
    return r;
  }();
  return d;
}

void TXiService::InitialiserArticle(TypeService& AService) {
  ViderArticle(AService);
  AService.GenreService = TypeGenreService::GS_Matiere;
  if (FParametresConfiguration) {
    const auto& p = FParametresConfiguration->ParametresServiceParDefaut();
    AService.AfficherSousMatiere = p.AvecSousServices;
    AService.AfficherMoyenneSousMatiere = p.AvecMoyennesSousServices;
    AService.AvecMoyenneMatiere = p.AvecMoyenneMatiere;
    AService.AppreciationParSousService = p.AppreciationParSousService;
    AService.AfficherToutProfSurLigneResponsable = p.ToutProfSurLigneResponsable;
    AService.AfficherProfSousMatiere = p.ProfSousMatiere;
    AService.AfficherMatiereSousService = p.MatiereSousService;
    AService.AfficherMatiereProfSurMemeLigne = p.MatiereProfSurMemeLigne;
  }
  AService.AfficherProfResponsable = true;
  AService.EstPersonnalise = false;
  AService.Visible = true;
  AService.VisibleDansReleve = true;
  AService.OrdreDansReleve = 4294967295u;
  AService.NumeroRelationMatiereMEF = 0;
  AService.NumeroSurMatiere = 0;
}

Cardinal TXiService::GetNumeroPere(Cardinal ANumero) {
  const TypeService* r = Lire(ANumero);
  return r ? GetNumeroPere(*r) : 0;
}

Cardinal TXiService::GetNumeroServiceRattachement(Cardinal ANumero) {
  const TypeService* r = Lire(ANumero);
  return r ? GetNumeroServiceRattachement(*r) : 0;
}

bool TXiService::TryGetArticlePere(Cardinal ANumero, TypeService& AArticle) {
  const TypeService* pere = Lire(GetNumeroPere(ANumero));
  if (!pere) return false;
  AArticle = *pere;
  return true;
}

TypeService TXiService::GetArticlePere(Cardinal ANumero) {
  TypeService r;
  if (!TryGetArticlePere(ANumero, r)) throw objectdb::EExceptionArticleInexistant(this, GetNumeroPere(ANumero));
  return r;
}

TCardinalDynArray TXiService::NumerosArticlesDeClasseNumero(Cardinal ANumeroClasse, bool AAvecServicesParties) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesDeClasseNumero(ANumeroClasse))
    if (AAvecServicesParties || Lire(n)->NumeroGroupe == 0) r.push_back(n);
  return r;
}

TCardinalDynArray TXiService::NumerosArticlesDeGroupeNumero(Cardinal ANumeroGroupe, bool AAvecServicesParties) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesDeGroupeNumero(ANumeroGroupe))
    if (AAvecServicesParties || Lire(n)->NumeroClasse == 0) r.push_back(n);
  return r;
}

TCardinalDynArray TXiService::NumerosArticlesDeGroupeNumeroEtClasseNumero(Cardinal ANumeroGroupe,
                                                                          Cardinal ANumeroClasse,
                                                                          bool AAussiSousServices) {
  TypeService cle;
  cle.NumeroGroupe = ANumeroGroupe;
  cle.NumeroClasse = ANumeroClasse;
  TCardinalDynArray r;
  for (Cardinal n : FIndexParGroupeEtClasse->TrouverNumeros(cle, 0))
    if (AAussiSousServices || Lire(n)->GetEstService()) r.push_back(n);
  return r;
}

bool TXiService::EstEnCoEnseignement(Cardinal ANumero) {
  const TypeService* r = Lire(ANumero);
  if (!r) return false;
  if (r->GetEstService()) return r->EstEnCoEnseignement;
  const TypeService* pere = Lire(GetNumeroPere(*r));
  return pere && pere->EstEnCoEnseignement;
}

Cardinal TXiService::GetNumeroMatiereMere(Cardinal ANumero) const {
  const TypeService* r = Lire(ANumero);
  if (!r) return 0;
  if (r->GetEstService()) return r->NumeroMatiere;
  return FTableSousMatiere ? FTableSousMatiere->GetNumeroMatiereMere(r->NumeroMatiere) : 0;
}

Cardinal TXiService::GetNumeroMetaMatiere(Cardinal ANumero) const {
  const Cardinal m = GetNumeroMatiereMere(ANumero);
  return m != 0 && FTableMatiere ? FTableMatiere->GetNumeroMetaMatiere(m) : 0;
}

bool TXiService::EstUnServiceLVE(Cardinal ANumero) const {
  const Cardinal m = GetNumeroMatiereMere(ANumero);
  return m != 0 && FTableMatiere && FTableMatiere->EstLVE(m);
}

Cardinal TXiService::GetNumeroServicePartie(Cardinal ANumeroPere, Cardinal ANumeroClasse) {
  const TypeService* pere = Lire(ANumeroPere);
  if (!pere) return 0;
  return NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(
      TypeGenreService::GS_Matiere, pere->NumeroMatiere, ANumeroClasse, pere->NumeroGroupe, pere->NumeroProfesseur);
}

Cardinal TXiService::NumeroServiceGroupeDeServicePartie(Cardinal ANumero) {
  const TypeService* r = Lire(ANumero);
  if (!r || !r->EstPartie()) return 0;
  return NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(r->GenreService, r->NumeroMatiere, 0,
                                                                    r->NumeroGroupe, r->NumeroProfesseur);
}

TCardinalDynArray TXiService::NumerosServicesPartiesDuServiceNumero(Cardinal ANumeroService) {
  TCardinalDynArray r;
  const TypeService* s = Lire(ANumeroService);
  if (!s) return r;
  TypeService cle;
  cle.IdentServicePere = s->Ident;
  cle.SetEstService(s->GetEstService());
  for (Cardinal n : FIndexParServicePereEtGenreService->TrouverNumeros(cle, 0)) {
    const TypeService* p = Lire(n);
    if (p->IdentServicePere != p->Ident) r.push_back(n);
  }
  return r;
}

bool TXiService::TrouverNumeroSousService(Cardinal /*ANumeroPere*/, Cardinal ANumeroSousMatiere,
                                          Cardinal ANumeroClasse, Cardinal ANumeroGroupe, Cardinal ANumeroProfesseur,
                                          Cardinal& ANumeroTrouve) {
  ANumeroTrouve = NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(
      TypeGenreService::GS_SousMatiere, ANumeroSousMatiere, ANumeroClasse, ANumeroGroupe, ANumeroProfesseur);
  return ANumeroTrouve != 0;
}

TCardinalDynArray TXiService::NumerosServicesRattachesAuServiceNumero(Cardinal ANumero) {
  const TypeService* s = Lire(ANumero);
  if (!s) return {};
  TypeService cle;
  cle.IdentServiceRattachement = s->Ident;
  cle.GenreService = TypeGenreService::GS_Matiere;
  return FIndexParRattachementGenreServiceServicePereEtIdent->TrouverNumeros(cle, 2);
}

}  // namespace model::assessment

QUORVEL_TABLE_SEULE_INSTANCIEE(model::assessment::TypeService);
