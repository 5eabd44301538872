#include "model/assessment/TableVlq_Eleve.h"

#include <cmath>

#include "core/Chaines.h"
#include "platform/Horloge.h"

namespace model::assessment {
namespace {

using E = TypeEleve;

// Names for the light lookup: no blanks, no hyphens.
String SansBlancsNiTirets(const String& ANom) {
  String r;
  r.reserve(ANom.size());
  for (char16_t c : ANom)
    if (c != u' ' && c != u'-') r.push_back(c);
  return r;
}

constexpr double kJoursMajorite = 6575;

}  // namespace

const core::TDescriptionType& QuorvelDescriptionDe(TypeEleve*) {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::description::Record("TypeEleve", sizeof(E));
#define QUORVEL_CHAMP(N) ChampDecrit(u"" #N, &E::N)
    r.Champs = {QUORVEL_CHAMP(Ident),
                QUORVEL_CHAMP(Nom),
                QUORVEL_CHAMP(Prenom),
                QUORVEL_CHAMP(Prenom2),
                QUORVEL_CHAMP(Prenom3),
                QUORVEL_CHAMP(NumeroNational),
                QUORVEL_CHAMP(InfoNaissance),
                QUORVEL_CHAMP(Adresse1),
                QUORVEL_CHAMP(Adresse2),
                QUORVEL_CHAMP(Adresse3),
                QUORVEL_CHAMP(Adresse4),
                QUORVEL_CHAMP(CodePostal),
                QUORVEL_CHAMP(Ville),
                QUORVEL_CHAMP(NumeroPays),
                QUORVEL_CHAMP(Email),
                QUORVEL_CHAMP(TelephonePortable),
                QUORVEL_CHAMP(SMSAutorise),
                QUORVEL_CHAMP(EmailAutorise),
                QUORVEL_CHAMP(OptionHistoireDesArts),
                QUORVEL_CHAMP(InfoAnnees),
                QUORVEL_CHAMP(DateEntreeEtablissement),
                QUORVEL_CHAMP(DateSortieEtablissement),
                QUORVEL_CHAMP(ClasseAnneePrecedente),
                QUORVEL_CHAMP(DernierEtablissement),
                QUORVEL_CHAMP(InfoParents),
                QUORVEL_CHAMP(NumEleveGEP),
                QUORVEL_CHAMP(EstExportePostBac),
                QUORVEL_CHAMP(EstExtrait),
                QUORVEL_CHAMP(Appel),
                QUORVEL_CHAMP(Historique),
                QUORVEL_CHAMP(NumeroExamenScolaire),
                QUORVEL_CHAMP(OptionLangueRegionaleA2),
                QUORVEL_CHAMP(NumeroRNE),
                QUORVEL_CHAMP(Login),
                QUORVEL_CHAMP(MotDePasse),
                QUORVEL_CHAMP(MasquerMDP),
                QUORVEL_CHAMP(LoginENT),
                QUORVEL_CHAMP(LoginCAS),
                QUORVEL_CHAMP(RegimeHebdomadaire),
                QUORVEL_CHAMP(NumeroDossierMedical),
                QUORVEL_CHAMP(NumeroProvenance),
                QUORVEL_CHAMP(NumeroMotifDeSortie),
                QUORVEL_CHAMP(AdhesionTransport),
                QUORVEL_CHAMP(IdentSconet),
                QUORVEL_CHAMP(ASSR1),
                QUORVEL_CHAMP(DateASSR1),
                QUORVEL_CHAMP(ASSR2),
                QUORVEL_CHAMP(DateASSR2),
                QUORVEL_CHAMP(PSC1),
                QUORVEL_CHAMP(DatePSC1)};
#undef QUORVEL_CHAMP
    return r;
  }();
  return d;
}

// --- TXiEleve_Base

void TXiEleve_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroDossierMedical", FTableDossierMedical, true);
  DeclarerReference(u"DernierEtablissement", FTableEtablissement, true);
  DeclarerReference(u"InfoAnnees[*].NumeroEtablissement", FTableEtablissement, true);
  DeclarerReference(u"NumeroExamenScolaire", FTableExamenScolaire, true);
  DeclarerReference(u"InfoNaissance.NumeroLieu", FTableLieu, true);
  DeclarerReference(u"InfoAnnees[*].NumeroMEF", FTableMEF, true);
  DeclarerReference(u"NumeroMotifDeSortie", FTableMotifDeSortie, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNat", FTablePays, true);
  DeclarerReference(u"NumeroPays", FTablePays, true);
  DeclarerReference(u"NumeroProvenance", FTableProvenance, true);
  DeclarerReference(u"InfoAnnees[*].NumeroRegime", FTableRegimeEleve, true);
  DeclarerReference(u"InfoAnnees[*].NumeroStatutEleve", FTableStatutEleve, true);
}

Cardinal TXiEleve_Base::NumeroArticleDeNomPrenomEtInfoNaissance(const TypeChaineCourte25& ANom,
                                                                const TypeChaineCourte25& APrenom,
                                                                TDateTime ADateNaissance) {
  E cle;
  cle.Nom = ANom.VersChaine();
  cle.Prenom = APrenom.VersChaine();
  cle.InfoNaissance.Date = ADateNaissance;
  return FIndexParNomPrenomEtInfoNaissance->TrouverNumero(cle);
}

Cardinal TXiEleve_Base::NumeroArticleDeLoginCAS(const core::TypeLoginCrypte& ALoginCAS) {
  E masque;
  masque.LoginCAS = ALoginCAS;
  if (FiltreLoginCAS(masque) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParLoginCAS->TrouverNumero(masque);
}

TCardinalDynArray TXiEleve_Base::NumerosArticlesDAnnees(Cardinal TypeInfoAnnee::*AChamp, Cardinal ANumero,
                                                        TypeGenresAnnees AGenres) const {
  return NumerosArticlesOu([&](const E& e) {
    for (TypeGenreAnnee g : {TypeGenreAnnee::IA_Precedente, TypeGenreAnnee::IA_Encours})
      if (AGenres.Contient(g) && e.InfoAnnees[g].*AChamp == ANumero) return true;
    return false;
  });
}

// --- TXiEleve

void TXiEleve::InitialiserArticle(TypeEleve& AEleve) {
  ViderArticle(AEleve);
  const core::TypeLoginCrypte vide = core::ChaineVersLoginCrypte(u"");
  AEleve.Login = vide;
  AEleve.LoginENT = vide;
  AEleve.LoginCAS = vide;
  AEleve.MotDePasse = core::ChaineVersMotDePasseCrypte(u"");
  AEleve.EstExtrait = true;
  AEleve.EstExportePostBac = false;
  if (FParametresContact) AEleve.TelephonePortable.Indicatif = FParametresContact->IndicatifTelephonique();
}

TypeModeIndexation TXiEleve::FiltreLoginCAS(const TypeEleve& AEleve) const {
  // The one clear value the table reads, and it is not kept.
  return core::LoginCrypteVersChaine(AEleve.LoginCAS).empty() ? TypeModeIndexation::modeNonUnique
                                                              : TypeModeIndexation::modeUnique;
}

Cardinal TXiEleve::NombreElevesHistoriques() {
  // Historical rows come first in index 7: the rank of the first current
  // row, past the end when there is none, counts them.
  E cle;
  cle.Historique = false;
  return FIndexParHistorique->RangArticle(&cle, 0, 1) - 1;
}

bool TXiEleve::LEtablissementNumeroEstUtilisePourDernierEtablissement(Cardinal ANumeroEtablissement) {
  if (ANumeroEtablissement != 0 && !(FTableEtablissement && FTableEtablissement->Existe(ANumeroEtablissement)))
    return false;
  for (Cardinal n : *this)
    if (Lire(n)->DernierEtablissement == ANumeroEtablissement) return true;
  return false;
}

bool TXiEleve::EstMajeur(Cardinal ANumeroEleve) const {
  const E* e = Lire(ANumeroEleve);
  if (!e || e->InfoNaissance.Date <= 0) return false;
  return platform::HorlogeCourante().Maintenant() - e->InfoNaissance.Date > kJoursMajorite;
}

bool TXiEleve::EstSortiDeLEtablissement(Cardinal ANumeroEleve, TDateTime& ADateDeSortie, TDateTime ADate) const {
  if (ADate == 0) ADate = std::trunc(platform::HorlogeCourante().Maintenant());
  ADateDeSortie = 0;
  const E* e = Lire(ANumeroEleve);
  if (!e) return false;
  const TDateTime sortie = e->DateSortieEtablissement;
  if (sortie > 0 && sortie < ADate) {
    ADateDeSortie = sortie;
    return true;
  }
  return false;
}

TCardinalDynArray TXiEleve::NumerosArticleDeNomPrenomEtInfoNaissanceAllege(const String& ANom, const String& APrenom,
                                                                           TDateTime ADateNaissance) const {
  const String nom = SansBlancsNiTirets(ANom);
  const String prenom = SansBlancsNiTirets(APrenom);
  return NumerosArticlesOu([&](const E& e) {
    return e.InfoNaissance.Date == ADateNaissance && core::ComparerSansCasseNiAccents(SansBlancsNiTirets(e.Nom), nom) == 0 &&
           core::ComparerSansCasseNiAccents(SansBlancsNiTirets(e.Prenom), prenom) == 0;
  });
}

TCardinalDynArray TXiEleve::NumerosArticleDeNomPrenom(const String& ANom, const String& APrenom) {
  TCardinalDynArray r;
  for (Cardinal n : model::shared::NumerosArticlesDeNoms(*FIndexParNomPrenomEtInfoNaissance, E{}, 2, true,
                                                         {model::shared::NomCherche(&E::Nom, ANom),
                                                          model::shared::NomCherche(&E::Prenom, APrenom)}))
    if (!Lire(n)->Historique) r.push_back(n);
  return r;
}

TCardinalDynArray TXiEleve::NumerosArticleDeNomEtDateDeNaissance(const String& ANom, TDateTime ADateNaissance) {
  TCardinalDynArray r;
  for (Cardinal n : model::shared::NumerosArticlesDeNoms(*FIndexParNomPrenomEtInfoNaissance, E{}, 1, true,
                                                         {model::shared::NomCherche(&E::Nom, ANom)})) {
    const E* e = Lire(n);
    if (!e->Historique && e->InfoNaissance.Date == ADateNaissance) r.push_back(n);
  }
  return r;
}

Cardinal TXiEleve::TrouverNumeroDeNomPrenomEtInfoNaissance(const String& ANom, const String& APrenom,
                                                           TDateTime ADateNaissance, bool AAuxAccentsPre) {
  E cle;
  cle.InfoNaissance.Date = ADateNaissance;
  // The exact key is the short strings' one.
  const String nom = AAuxAccentsPre ? ANom : TypeChaineCourte25(ANom).VersChaine();
  const String prenom = AAuxAccentsPre ? APrenom : TypeChaineCourte25(APrenom).VersChaine();
  return model::shared::NumeroArticleDeNoms(*FIndexParNomPrenomEtInfoNaissance, cle, 0, AAuxAccentsPre,
                                            {model::shared::NomCherche(&E::Nom, nom),
                                             model::shared::NomCherche(&E::Prenom, prenom)});
}

Cardinal TXiEleve::NumeroArticleDeNationalNumero(const String& ANumeroNational) {
  return ANumeroNational.empty() ? 0 : NumeroArticleDe(FIndexParNumeroNational, &E::NumeroNational, ANumeroNational);
}

core::TypeMotDePasseCrypte TXiEleve::MotDePasse(Cardinal ANumeroEleve, bool AMasquerSiModifie) const {
  const E* e = Lire(ANumeroEleve);
  if (!e) return core::ChaineVersMotDePasseCrypte(u"");
  if (AMasquerSiModifie && e->MasquerMDP) return core::ChaineVersMotDePasseCrypte(u"*****");
  return e->MotDePasse;
}

}  // namespace model::assessment

QUORVEL_TABLE_SEULE_INSTANCIEE(model::assessment::TypeEleve);
