#include "business/people/VlqEleve.h"

#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/Encodage.h"
#include "model/shared/TableQdr_Commun.h"
#include "platform/Aleatoire.h"
#include "platform/Collation.h"

namespace business::people {

namespace {

using model::assessment::TypeEleve;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeEleve* Lire(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ABase.XiEleve() && ANumero ? ABase.XiEleve()->Lire(ANumero) : nullptr;
}

Cardinal Exact(TBaseXiVlq& ABase, const TypeEleve& AEleve) {
  auto* t = ABase.XiEleve();
  if (!t) return 0;
  TypeEleve cle = AEleve;
  for (Cardinal n : t->IndexParNomPrenomEtInfoNaissance()->TrouverNumeros(cle, 3)) {
    const TypeEleve* e = t->Lire(n);
    if (e->Nom == AEleve.Nom && e->Prenom == AEleve.Prenom && e->InfoNaissance.Date == AEleve.InfoNaissance.Date)
      return n;
  }
  return 0;
}

String Nombre(int A) {
  String r;
  do {
    r.insert(r.begin(), static_cast<char16_t>(u'0' + A % 10));
    A /= 10;
  } while (A);
  return r;
}

TSourceSecrete& SourceSecrete() {
  static TSourceSecrete s;
  return s;
}

}  // namespace

Cardinal TEleve::GetArticleNumero(const TypeEleve& AEleve) { return Exact(B("TEleve.GetArticleNumero"), AEleve); }

Cardinal TEleve::GetArticleNumero(Cardinal A_IBase, const TypeEleve& AEleve) {
  return Exact(BaseXiVlqDeRang(A_IBase, "TEleve.GetArticleNumero"), AEleve);
}

Cardinal TEleve::GetByNomPrenomDateDeNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                               TypeEleve& AEleve) {
  auto* t = B("TEleve.GetByNomPrenomDateDeNaissance").XiEleve();
  if (!t) return 0;
  const String nom = model::shared::TypeChaineCourte25(model::shared::Rogner(ANom)).TexteSansControle();
  const String prenom = model::shared::TypeChaineCourte25(model::shared::Rogner(APrenom)).TexteSansControle();
  Cardinal trouve = 0;
  ParcourirTable(t, [&] {
    const TypeEleve& e = t->ArticleCourant;
    AEleve = e;
    if (e.InfoNaissance.Date == ADateNaissance && LibellesEgaux(e.Nom, nom) && LibellesEgaux(e.Prenom, prenom))
      trouve = t->NumArticleCourant;
    return trouve != 0;
  });
  return trouve;
}

Cardinal TEleve::GetArticleNumeroParLogin(const core::TypeLoginCrypte& ALogin) {
  auto* t = B("TEleve.GetArticleNumeroParLogin").XiEleve();
  if (!t) return 0;
  TypeEleve cle;
  cle.Login = ALogin;
  for (Cardinal n : t->IndexParLogin()->TrouverNumeros(cle, 1)) {
    const TypeEleve* e = t->Lire(n);
    if (!e->Historique && core::LoginsCryptesEgaux(e->Login, ALogin)) return n;
  }
  return 0;
}

bool TEleve::EstHistorique(Cardinal ANumero) { return B("TEleve.EstHistorique").XiEleve()->Get(ANumero).Historique; }

bool TEleve::GetMotDePasse(Cardinal ANumero, core::TypeMotDePasseCrypte& AMotDePasse) {
  const TypeEleve* e = Lire(B("TEleve.GetMotDePasse"), ANumero);
  if (!e || e->Historique) return false;
  AMotDePasse = e->MotDePasse;
  return true;
}

String TEleve::StrOptionLangueRegionaleActive(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("TEleve.StrOptionLangueRegionaleActive"), ANumero);
  return e && e->OptionLangueRegionaleA2 ? u"O" : u"N";
}

String TEleve::StrClasseALaDate(Cardinal ANumero, TDateTime ADate) {
  auto& b = B("TEleve.StrClasseALaDate");
  const TCardinalDynArray classes = ClassesDeLEleveEntreLesDates(ANumero, ADate, ADate);
  const auto* c = classes.size() == 1 && b.XiClasse() ? b.XiClasse()->Lire(classes[0]) : nullptr;
  return c ? c->Nom.TexteSansControle() : String();
}

String MiseEnFormeTelephonePortable(const String& ANumero) {
  if (ANumero.empty() || ANumero.size() > 10) return ANumero;
  String r;
  for (size_t i = 0; i < ANumero.size(); i += 2) {
    if (i) r += u' ';
    r += ANumero.substr(i, 2);
  }
  return r;
}

String StrTelephonePortableEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("StrTelephonePortableEleve"), ANumero);
  return e ? MiseEnFormeTelephonePortable(e->TelephonePortable.Numero) : String();
}

core::TypeLoginCrypte LoginEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("LoginEleve"), ANumero);
  return e ? e->Login : core::ChaineVersLoginCrypte(u"");
}

core::TypeMotDePasseCrypte MotDePasseEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("MotDePasseEleve"), ANumero);
  return e ? e->MotDePasse : core::ChaineVersMotDePasseCrypte(u"");
}

bool LoginDejaUtilise(Cardinal ANumeroEleveExclu, const core::TypeLoginCrypte& ALogin) {
  auto* t = B("LoginDejaUtilise").XiEleve();
  if (!t) return false;
  TypeEleve cle;
  cle.Login = ALogin;
  for (Cardinal n : t->IndexParLogin()->TrouverNumeros(cle, 1))
    if (n != ANumeroEleveExclu && core::LoginsCryptesEgaux(t->Lire(n)->Login, ALogin)) return true;
  return false;
}

String BaseLoginEleve(const String& ANom, const String& APrenom) {
  const auto nettoyer = [](const String& A) {
    String r;
    for (char16_t c : platform::EnMajuscules(A))
      if (c != u'-' && c != u'_' && c != u',' && c != u'\'') r += c;
    return r;
  };
  const String nom = nettoyer(ANom), prenom = nettoyer(APrenom);
  if (nom.size() > 4) return nom;
  String base = nom + prenom.substr(0, 5 - nom.size());
  while (base.size() <= 4) base += static_cast<char16_t>(u'0' + platform::SourceAleatoireCourante().Suivant(9));
  return base;
}

core::TypeLoginCrypte GenererLoginEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("GenererLoginEleve"), ANumero);
  if (!e) return core::ChaineVersLoginCrypte(u"");
  const String base = BaseLoginEleve(e->Nom, e->Prenom);
  core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(base);
  for (int i = 1; i <= 1000 && LoginDejaUtilise(ANumero, login); ++i)
    login = core::ChaineVersLoginCrypte(base + Nombre(i));
  return login;
}

core::TypeMotDePasseCrypte GenererMotDePasseEleveAleatoire(int ANombreCaracteres) {
  const String texte = SourceSecrete() ? SourceSecrete()(ANombreCaracteres)
                                       : core::TCustomCodage::GetRandomString(ANombreCaracteres, true, true, false);
  return core::ChaineVersMotDePasseCrypte(texte);
}

void InstallerSourceSecreteMotsDePasse(TSourceSecrete ASource) { SourceSecrete() = std::move(ASource); }

TDateTime DateSortieEleveAutorisee(Cardinal ANumeroEleve, bool AForcer, TDateTime ADateSortie) {
  auto* t = B("DateSortieEleveAutorisee").XiEleve();
  if (t) t->AccederParNumero(ANumeroEleve);
  const TDateTime derniere = DateDerniereNoteEleve(ANumeroEleve, model::assessment::kDateFinIndefinie);
  if (ADateSortie != 0 && ADateSortie < derniere) return AForcer ? derniere : -1;
  return ADateSortie;
}

}  // namespace business::people
