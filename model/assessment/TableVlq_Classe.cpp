#include "model/assessment/TableVlq_Classe.h"

#include "model/shared/RechercheNoms.h"

namespace model::assessment {

using model::params::TypePeriodeNotationOfficielle;
using L = TypeEnumereLibelleNiveauParDefaut;

const char16_t* LibelleNiveauParDefaut(TypeEnumereLibelleNiveauParDefaut ANiveau) {
  switch (ANiveau) {
    case L::NiveauBidon: return u"";
    case L::NiveauSixieme: return u"6EME";
    case L::NiveauCinquieme: return u"5EME";
    case L::NiveauQuatrieme: return u"4EME";
    case L::NiveauTroisieme: return u"3EME";
    case L::NiveauSeconde: return u"2NDE";
    case L::NiveauPremiere: return u"1ERE";
    case L::NiveauTerminale: return u"TERMINALE";
  }
  return u"";
}

void TXiClasse::InitialiserArticle(TypeClasse& AClasse) {
  ViderArticle(AClasse);
  AClasse.EstExtrait = true;
  AClasse.Visible = true;
  AClasse.PublierBrevet = true;
  AClasse.PublierCompetence = true;
  if (FParametresNotation) AClasse.GenreNotation = FParametresNotation->NotationParDefaut();
  if (FTableMaquetteReleve) AClasse.NumeroMaquetteReleve = FTableMaquetteReleve->NumeroStandard();
}

Cardinal TXiClasse::TrouverNumeroDeNom(const String& ANom, bool AAuxAccentsPre) {
  const String nom = AAuxAccentsPre ? ANom : TypeChaineCourte30(ANom).VersChaine();
  return model::shared::NumeroArticleDeNoms(*FIndexParNom, TypeClasse{}, 0, AAuxAccentsPre,
                                            {model::shared::NomCherche(&TypeClasse::Nom, nom)});
}

bool TXiClasse::EstDeNiveau(Cardinal ANumero, TypeEnumereLibelleNiveauParDefaut ANiveauRecherche) {
  const TypeClasse* c = Lire(ANumero);
  if (!c) return false;
  const Cardinal niveau = FTableNiveau ? FTableNiveau->GetNumeroNiveauDeLibelle(LibelleNiveauParDefaut(ANiveauRecherche)) : 0;
  return c->NumeroNiveau == niveau;
}

bool TXiClasse::EstDeNiveauCollege(Cardinal ANumero) {
  const TypeClasse* c = Lire(ANumero);
  return c && FTableNiveau && FTableNiveau->EstUnNiveauCollege(c->NumeroNiveau);
}

bool TXiClasse::EstDeNiveauLycee(Cardinal ANumero) {
  const TypeClasse* c = Lire(ANumero);
  return c && FTableNiveau && FTableNiveau->EstUnNiveauLycee(c->NumeroNiveau);
}

bool TXiClasse::EstProfPrincipalDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur) const {
  const TypeClasse* c = Lire(ANumeroClasse);
  return c && (c->NumeroProfPrincipal == ANumeroProfesseur || c->NumeroProfPrincipal2 == ANumeroProfesseur);
}

TCardinalDynArray TXiClasse::NumerosClassesDontProfNumeroEstPrincipal(Cardinal ANumeroProf) const {
  TCardinalDynArray r;
  for (Cardinal n : *this)
    if (EstProfPrincipalDeLaClasse(n, ANumeroProf)) r.push_back(n);
  return r;
}

TDateTime TXiClasse::DateDebutDernierePeriodeNotation(const TypeClasse& AArticle) const {
  if (!FParametresAnnee) return 0;
  const auto finOfficielle = [&](TypePeriodeNotationOfficielle p) {
    return FParametresAnnee->GetDateFinPeriodeNotationOfficielle(p) + 1;
  };
  switch (AArticle.GenreNotation) {
    case TypeGenreNotation::Trimestrielle: return finOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre);
    case TypeGenreNotation::Semestrielle: return finOfficielle(TypePeriodeNotationOfficielle::PremierSemestre);
    case TypeGenreNotation::Annuelle: return FParametresAnnee->PremiereDate();
    case TypeGenreNotation::Aucun:
    case TypeGenreNotation::Multiple: return 0;
  }
  return 0;
}

template <class P>
Cardinal TXiClasse::CompterHorsVide(P APredicat) const {
  Cardinal r = 0;
  for (Cardinal n : *this)
    if (!EstLArticleVide(n) && APredicat(*Lire(n))) ++r;
  return r;
}

Cardinal TXiClasse::NombreClasseDuGenreNotation(TypeGenreNotation AGenreNotationClasse) const {
  return CompterHorsVide([&](const TypeClasse& c) { return c.GenreNotation == AGenreNotationClasse; });
}

Cardinal TXiClasse::NombreDeClassesAffecteesAUneFiliere() const {
  return CompterHorsVide([](const TypeClasse& c) { return c.NumeroFiliere != 0; });
}

Cardinal TXiClasse::NumeroNiveauDesClasses(const TCardinalDynArray& AClasses) const {
  Cardinal r = 0;
  for (Cardinal n : AClasses) {
    const Cardinal niveau = NumeroNiveauDeClasse(n);
    if (r == 0) {
      r = niveau;
    } else if (niveau != r) {
      return 0;
    }
  }
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeClasse);
