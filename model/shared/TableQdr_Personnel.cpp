#include "model/shared/TableQdr_Personnel.h"

#include <algorithm>

namespace model::shared {

using O = TypeOrigineCreationPersonnel;

void TXiPersonnel_Base::InitialiserReferencement() {
  TXiAvecOrigineCreation::InitialiserReferencement();
  DeclarerReferences({
      {u"NumeroAuthentifiant", FTableAuthentifiant, false},
      {u"NumeroAuthentifiantCAS", FTableAuthentifiant, true},
      {u"NumeroAutorisation", FTableAutorisationPersonnel, true},
      {u"NumeroCivilite", FTableCivilite, true},
      {u"NumeroCoordonnees", FTableCoordonnees, true},
      {u"NumeroFonction", FTableFonctionPersonnel, true},
  });
}

TypeModeIndexation TXiPersonnel::FiltreOrigineCreationSaufUtilisateur(const TypePersonnel& AArticle) const {
  return UniqueEntre(AArticle.OrigineCreation, O::OCPe_Expl_ChefDEtab, O::OCPe_Expl_ConseilDiscipline);
}

void TXiPersonnel::InitialiserArticle(TypePersonnel& APersonnel) {
  ViderArticle(APersonnel);
  APersonnel.OrigineCreation = O::OCPe_Utilisateur;
  APersonnel.NumeroAutorisation = FTableAutorisationPersonnel ? FTableAutorisationPersonnel->NumeroProfil1() : 0;
  APersonnel.DestinataireInfosGenerales = true;
}

TypeCoordonnees TXiPersonnel::GetCoordonnees(Cardinal ANumeroPersonnel) {
  const TypePersonnel p = Get(ANumeroPersonnel);
  return FTableCoordonnees ? FTableCoordonnees->GetCoordonnees(p.NumeroCoordonnees) : TypeCoordonnees{};
}

TypeAuthentifiant TXiPersonnel::GetAuthentifiant(Cardinal ANumeroPersonnel) {
  const TypePersonnel p = Get(ANumeroPersonnel);
  TypeAuthentifiant a;
  if (FTableAuthentifiant && FTableAuthentifiant->TryGet(p.NumeroAuthentifiant, a)) return a;
  if (FTableAuthentifiant) FTableAuthentifiant->InitialiserArticle(a);
  return a;
}

Cardinal TXiPersonnel::NumeroArticleParLogin(const core::TypeLoginCrypte& ALogin) {
  if (!FTableAuthentifiant) return 0;
  const Cardinal login = FTableAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(
      ALogin, TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Marvix);
  if (login == 0) return 0;
  for (Cardinal n : *this)
    if (Lire(n)->NumeroAuthentifiant == login) return n;
  return 0;
}

Cardinal TXiPersonnel::RangDansSaFonctionDuPersonnelDeRang(Cardinal ARang) {
  TypePersonnel cible;
  const Cardinal numero = ARang ? FIndexParFonctionNomEtPrenom->ArticleDuRang(ARang, cible) : 0;
  if (numero == 0) return 0;
  objectdb::TypeIter<TypePersonnel> it = FIndexParFonctionNomEtPrenom->InitSearch(cible, 1);
  for (Cardinal position = 1; it.Next(); ++position)
    if (it.FSearch.FNumero == numero) return position;
  return 0;
}

bool TXiPersonnel::AccederIEmePersonnelDeNumeroFonction(Cardinal IPosition, Cardinal ANumeroFonction) {
  const TCardinalDynArray membres = NumerosArticlesDeFonctionNumero(ANumeroFonction);
  if (IPosition < 1 || IPosition > membres.size()) return false;
  return AccederParNumero(membres[IPosition - 1]);
}

TCardinalDynArray TXiPersonnel::RangsArticlesDeGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenreFonction) {
  TCardinalDynArray rangs;
  if (!FTableFonctionPersonnel) return rangs;
  for (Cardinal fonction : FTableFonctionPersonnel->NumerosArticlesDeGenreFonction(AGenreFonction)) {
    objectdb::TypeIter<TypePersonnel> it = FIndexParNomEtPrenom->FromStart();
    for (Cardinal rang = 1; it.Next(); ++rang)
      if (it.FArticle->FContenu.NumeroFonction == fonction) rangs.push_back(rang);
  }
  return rangs;
}

Cardinal TXiPersonnel::NumeroArticlePourParseur(const String& AChaine) {
  TypePersonnel cle;
  cle.EstExtrait = true;
  cle.Nom = AChaine;
  if (const Cardinal n = FIndexParExtraitNomEtPrenom->TrouverNumero(cle)) return n;
  const Cardinal dernier = FIndexParExtraitNomEtPrenom->Count();
  return dernier ? FIndexParExtraitNomEtPrenom->NumeroDuRang(dernier) : 0;
}

void TXiPersonnel::MarquerExtrait(Cardinal ANumero, bool AExtrait) {
  const TypePersonnel* p = Lire(ANumero);
  if (!p || p->EstExtrait == AExtrait) return;
  TypePersonnel m = *p;
  m.EstExtrait = AExtrait;
  ModifierArticle(ANumero, m);
}

void TXiPersonnel::ToutExtraire() {
  for (Cardinal n : NumerosArticles()) MarquerExtrait(n, true);
}

void TXiPersonnel::ModifierExtraction(Cardinal ANumero, bool AExtraire) { MarquerExtrait(ANumero, AExtraire); }

void TXiPersonnel::ModifierExtractionSelection(const TCardinalDynArray& ASelection, bool AExtraction) {
  TCardinalDynArray selection = ASelection;
  std::sort(selection.begin(), selection.end());
  for (Cardinal n : NumerosArticles()) {
    const bool choisi = std::binary_search(selection.begin(), selection.end(), n);
    if (AExtraction)
      MarquerExtrait(n, choisi);
    else if (choisi)
      MarquerExtrait(n, false);
  }
}

Cardinal TXiPersonnel::NombreArticlesExtraits() {
  TypePersonnel cle;
  cle.EstExtrait = true;
  return FIndexParExtraitNomEtPrenom->NombreArticlesEgaux(cle, 1);
}

TCardinalDynArray TXiPersonnel::NumerosArticlesExtraits() {
  TypePersonnel cle;
  cle.EstExtrait = true;
  return FIndexParExtraitNomEtPrenom->TrouverNumeros(cle, 1);
}

Cardinal TXiPersonnel::NombreArticlesAutorisesSanction() {
  TypePersonnel cle;
  cle.AutoriseSanction = true;
  return FIndexParSanctionFonctionNomEtPrenom->NombreArticlesEgaux(cle, 1);
}

bool TXiPersonnel::AUneAdresseEmail(Cardinal ANumero) const {
  const TypePersonnel* p = Lire(ANumero);
  const TypeCoordonnees* c = p && FTableCoordonnees ? FTableCoordonnees->Lire(p->NumeroCoordonnees) : nullptr;
  return c && c->EMailAutorise && !c->EMail.empty();
}

bool TXiPersonnel::AdressesEmailDefinies(const TCardinalDynArray& AArticles) const {
  return std::any_of(AArticles.begin(), AArticles.end(), [this](Cardinal n) { return AUneAdresseEmail(n); });
}

bool TXiPersonnel::ToutesLesAdressesEmailDefinies(const TCardinalDynArray& AArticles) const {
  return std::all_of(AArticles.begin(), AArticles.end(), [this](Cardinal n) { return AUneAdresseEmail(n); });
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypePersonnel);
