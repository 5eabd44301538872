#include "model/shared/TableQdr_Responsable.h"

#include <algorithm>

namespace model::shared {

void TXiResponsable_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({
      {u"NumeroAuthentifiant", FTableAuthentifiant, false},
      {u"NumeroAuthentifiantCAS", FTableAuthentifiant, true},
      {u"NumeroAuthentifiantENT", FTableAuthentifiant, false},
      {u"NumeroCivilite", FTableCivilite, true},
      {u"NumeroCoordonnees", FTableCoordonnees, true},
      {u"NumeroProfession", FTableProfession, true},
      {u"NumeroSituation", FTableSituation, true},
  });
}

Cardinal TXiResponsable_Base::NombreTotalResponsablesDelegues() const {
  Cardinal n = 0;
  for (Cardinal numero : *this) n += Lire(numero)->EstDelegue ? 1 : 0;
  return n;
}

TypeCoordonnees TXiResponsable_Base::GetCoordonnees(Cardinal ANumero) {
  if (!FTableCoordonnees) return {};
  const TypeResponsable* r = Lire(ANumero);
  return FTableCoordonnees->GetCoordonnees(r ? r->NumeroCoordonnees : 0);
}

Cardinal TXiResponsable_Base::NumeroVilleDeResponsableNumero(Cardinal ANumeroResponsable) const {
  const TypeResponsable* r = Lire(ANumeroResponsable);
  return r && FTableCoordonnees ? FTableCoordonnees->NumeroVille(r->NumeroCoordonnees) : 0;
}

core::ListeCardinal TXiResponsable_Base::GetListeArticlesNomsASC() {
  core::ListeCardinal r;
  r.AjouterValeurs(FIndexParNomPrenomCiviliteEtCoordonnees->NumerosArticles());
  return r;
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesSelonEmail(bool AAvecEmail) {
  // Trimmed of everything up to the space, an address is empty when no
  // character above it is left. Read in place: a copy of each address
  // would cost more than the test.
  const auto aUneAdresse = [](const TypeCoordonnees* c) {
    return c && std::any_of(c->EMail.begin(), c->EMail.end(), [](char16_t u) { return u > u' '; });
  };
  TCardinalDynArray r;
  for (Cardinal numero : FIndexParNomPrenomCiviliteEtCoordonnees->NumerosArticles()) {
    const TypeCoordonnees* c = FTableCoordonnees ? FTableCoordonnees->Lire(Lire(numero)->NumeroCoordonnees) : nullptr;
    if (aUneAdresse(c) == AAvecEmail) r.push_back(numero);
  }
  return r;
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDeNomPrenomEtCivilite(const String& ANom, const String& APrenom,
                                                                             Cardinal ANumeroCivilite,
                                                                             bool AAuxAccentsPre) {
  TypeResponsable cle;
  InitialiserArticle(cle);
  cle.NumeroCivilite = ANumeroCivilite;
  return NumerosArticlesDeNoms(*FIndexParNomPrenomCiviliteEtCoordonnees, cle, 3, AAuxAccentsPre,
                               {NomCherche(&TypeResponsable::Nom, ANom), NomCherche(&TypeResponsable::Prenoms, APrenom)});
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDeNomEtPrenom(const String& ANom, const String& APrenom,
                                                                     bool AAuxAccentsPre) {
  TypeResponsable cle;
  InitialiserArticle(cle);
  return NumerosArticlesDeNoms(*FIndexParNomPrenomCiviliteEtCoordonnees, cle, 2, AAuxAccentsPre,
                               {NomCherche(&TypeResponsable::Nom, ANom), NomCherche(&TypeResponsable::Prenoms, APrenom)});
}

void TXiResponsable::InitialiserArticle(TypeResponsable& AResponsable) {
  ViderArticle(AResponsable);
  AResponsable.NumeroCivilite = 0;
  AResponsable.EstDelegue = false;
  AResponsable.EstExtrait = true;
  AResponsable.DestinataireInfosGenerales = true;
  AResponsable.IdentSconet = kIdentSconetAucun;
  AResponsable.NumeroSituation = 0;
  AResponsable.NumeroProfession = 0;
  AResponsable.NbEnfantsACharge = 0;
  AResponsable.NbEnfantsSecondDegre = 0;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeResponsable);
