#include "basefiles/TransfertOrientations.h"

#include <algorithm>
#include <filesystem>

#include "app/Application.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "objectdb/FichierDBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace basefiles {

namespace {

namespace mc = model::contracts;
namespace sh = model::shared;
namespace sl = model::schoollife;

String Couper(String ATexte, size_t ACapacite) {
  if (ATexte.size() > ACapacite) ATexte.resize(ACapacite);
  return ATexte;
}

// A field of the current record as text, cut; empty when the file lacks it.
String Champ(objectdb::TFichierDBase& AFichier, const char16_t* ANom, size_t ACapacite) {
  String valeur;
  objectdb::TFichierDBase::LireChampChaine(AFichier, ANom, valeur, true);
  return Couper(std::move(valeur), ACapacite);
}

String SansBlancs(const String& ATexte) {
  const size_t debut = ATexte.find_first_not_of(u' ');
  if (debut == String::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(u' ') - debut + 1);
}

// The whole text as a decimal integer (blanks around allowed), else 0.
sh::TypeCycle CycleDe(const String& ATexte) {
  const String t = SansBlancs(ATexte);
  if (t.empty()) return sh::TypeCycle::CycleIndetermine;
  size_t i = t[0] == u'-' || t[0] == u'+' ? 1 : 0;
  if (i == t.size()) return sh::TypeCycle::CycleIndetermine;
  long long valeur = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return sh::TypeCycle::CycleIndetermine;
    valeur = std::min<long long>(valeur * 10 + (t[i] - u'0'), 1LL << 40);
  }
  if (t[0] == u'-') valeur = -valeur;
  return static_cast<sh::TypeCycle>(static_cast<core::Byte>(valeur));
}

int ComparerSansCasse(const String& A, const String& B) {
  const String a = platform::EnMinuscules(A), b = platform::EnMinuscules(B);
  return a.compare(b);
}

template <class I, class F>
bool Creation(TBaseXiVlq& ABase, objectdb::TXiCourant* ATable, F&& AAppel) {
  return ATable && mc::EnveloppeCreation<I>(ABase.ListeProxies(), *ATable, std::forward<F>(AAppel));
}

// The walk's current rows; 0 for none yet.
struct TCourants {
  Cardinal Niveau = 0, Orientation = 0, Nature = 0, Specialite = 0, Option = 0;
};

// The row of ANumero made current, or, when a creation is needed and
// succeeds, the new one; otherwise the previous current row stays.
template <class Creer>
Cardinal TrouverOuCreer(objectdb::TXiCourant& ATable, Cardinal ANumero, Cardinal ACourant, Creer&& ACreer) {
  if (ANumero != 0) return ATable.AccederParNumero(ANumero) ? ANumero : ACourant;
  return ACreer() ? ATable.NumArticleCourant : ACourant;
}

void Transferer(TBaseXiVlq& ABase, const TXiOrientationGEP& ALignes) {
  auto* niveaux = ABase.XiNiveau();
  auto* orientations = ABase.XiOrientation();
  auto* natures = ABase.XiNature();
  auto* specialites = ABase.XiSpecialite();
  auto* options = ABase.XiOption();
  auto* specialiteOptions = ABase.XiRelationSpecialiteOption();
  auto* orientationNiveaux = ABase.XiRelationOrientationNiveau();
  if (!niveaux || !orientations || !natures || !specialites || !options || !specialiteOptions || !orientationNiveaux)
    return;
  auto* proxies = ABase.ListeProxies();
  TCourants c;
  bool premiere = true;
  String niveauPrecedent;
  for (const TypeOrientationGEP& l : ALignes.LignesTriees()) {
    if (premiere || l.Niveau != niveauPrecedent) {
      const String libelle = l.Niveau == u"3" ? String(u"3EME") : l.Niveau == u"1" ? String(u"1ERE") : l.Niveau;
      c.Niveau = TrouverOuCreer(*niveaux, niveaux->GetNumeroNiveauDeLibelle(libelle), c.Niveau,
                                [&] { return CreerNiveau(ABase, libelle); });
    }
    premiere = false;
    niveauPrecedent = l.Niveau;
    if (!l.Orientation.empty()) {
      c.Orientation = TrouverOuCreer(*orientations, orientations->NumeroArticleDeLibelle(l.Orientation), c.Orientation,
                                     [&] { return CreerOrientation(ABase, l.Orientation, l.Cycle); });
      c.Nature = TrouverOuCreer(*natures, natures->NumeroArticleDeLibelle(l.Nature), c.Nature,
                                [&] { return CreerNature(ABase, l.Nature); });
      if (const Cardinal lien = orientationNiveaux->NumeroArticleDeNiveauEtOrientation(c.Niveau, c.Orientation)) {
        if (orientationNiveaux->Lire(lien)->NumeroNature != c.Nature)
          mc::EnveloppeBooleenne<mc::IServiceRelationOrientationNiveau>(
              proxies, [&](mc::IServiceRelationOrientationNiveau& s) { return s.ModifierNature(lien, c.Nature); });
      } else {
        mc::EnveloppeBooleenne<mc::IServiceRelationOrientationNiveau>(
            proxies, [&](mc::IServiceRelationOrientationNiveau& s) {
              Cardinal cree = 0;
              return s.Creer(c.Orientation, c.Niveau, c.Nature, cree);
            });
      }
    }
    if (!l.Specialite.empty()) {
      const Cardinal trouvee = specialites->NumeroArticleDOrientationEtLibelle(c.Orientation, l.Specialite);
      c.Specialite = TrouverOuCreer(*specialites, trouvee, c.Specialite, [&] {
        if (!CreerSpecialite(ABase, l.Specialite, c.Orientation)) return false;
        sl::TypeSpecialite s = specialites->Get(specialites->NumArticleCourant);
        s.CodeSpecialite = l.CodeSpecialiteGEP;
        ModifierSpecialiteCourante(ABase, s);
        return true;
      });
    }
    if (!l.Option1.empty()) {
      c.Option =
          TrouverOuCreer(*options, options->NumeroArticleDOption1Option2EtOption3(l.Option1, l.Option2, l.Option3),
                         c.Option, [&] { return CreerOption(ABase, l.Option1, l.Option2, l.Option3); });
      if (specialiteOptions->NumeroArticleDeSpecialiteEtOption(c.Specialite, c.Option) == 0)
        mc::EnveloppeBooleenne<mc::IServiceRelationSpecialiteOption>(proxies,
                                                                     [&](mc::IServiceRelationSpecialiteOption& s) {
                                                                       Cardinal cree = 0;
                                                                       return s.Creer(c.Option, c.Specialite, cree);
                                                                     });
    }
  }
}

}  // namespace

std::vector<TypeOrientationGEP> TXiOrientationGEP::LignesTriees() const {
  std::vector<TypeOrientationGEP> r = FLignes;
  std::stable_sort(r.begin(), r.end(), [](const TypeOrientationGEP& A, const TypeOrientationGEP& B) {
    const int n = ComparerSansCasse(A.Niveau, B.Niveau);
    return n != 0 ? n < 0 : ComparerSansCasse(A.CodeEtablissement, B.CodeEtablissement) < 0;
  });
  return r;
}

TXiOrientationGEP LireOrientationsGEP(const String& ANomComplet) {
  TXiOrientationGEP lignes;
  objectdb::TFichierDBase::ParcourirFichier(ANomComplet, [&](objectdb::TFichierDBase& f) {
    TypeOrientationGEP l;
    l.Niveau = Champ(f, u"NIV", 12);
    l.Orientation = Champ(f, u"ORT", 6);
    l.Option1 = Champ(f, u"OP1", 5);
    l.Option2 = Champ(f, u"OP2", 5);
    l.Specialite = Champ(f, u"SPE", 40);
    l.Cycle = CycleDe(Champ(f, u"CYC", 255));
    l.Nature = Champ(f, u"NAT", 20);
    lignes.Ajouter(l);
    return false;
  });
  return lignes;
}

void TransfererOrientationsDuFichier(TBaseXiVlq& ABase, const String& ANomComplet) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(platform::U8(ANomComplet), ec)) return;
  Transferer(ABase, LireOrientationsGEP(ANomComplet));
}

void TransfererOrientations(TBaseXiVlq& ABase) {
  TransfererOrientationsDuFichier(ABase, app::RepertoireApplication() + u"Orientations.dbf");
}

bool CreerNiveau(TBaseXiVlq& ABase, const String& ALibelle) {
  return Creation<mc::IServiceNiveau>(ABase, ABase.XiNiveau(), [&](mc::IServiceNiveau& s, Cardinal& ACree) {
    return s.Creer(Couper(ALibelle, 10), ACree);
  });
}

bool CreerOrientation(TBaseXiVlq& ABase, const String& ALibelle, sh::TypeCycle ACycle) {
  return Creation<mc::IServiceOrientation>(ABase, ABase.XiOrientation(),
                                           [&](mc::IServiceOrientation& s, Cardinal& ACree) {
                                             return s.Creer(ALibelle, static_cast<mc::TypeCycle>(ACycle), ACree);
                                           });
}

bool CreerNature(TBaseXiVlq& ABase, const String& ALibelle) {
  return Creation<mc::IServiceNature>(ABase, ABase.XiNature(),
                                      [&](mc::IServiceNature& s, Cardinal& ACree) { return s.Creer(ALibelle, ACree); });
}

bool CreerOption(TBaseXiVlq& ABase, const String& AOption1, const String& AOption2, const String& AOption3) {
  return Creation<mc::IServiceOption>(ABase, ABase.XiOption(), [&](mc::IServiceOption& s, Cardinal& ACree) {
    return s.Creer(AOption1, AOption2, AOption3, ACree);
  });
}

bool CreerSpecialite(TBaseXiVlq& ABase, const String& ALibelle, Cardinal ANumeroOrientation) {
  return Creation<mc::IServiceSpecialite>(ABase, ABase.XiSpecialite(), [&](mc::IServiceSpecialite& s, Cardinal& ACree) {
    return s.Creer(ALibelle, ANumeroOrientation, ACree);
  });
}

bool CreerLV1(TBaseXiVlq& ABase, const String& ALibelle) {
  return Creation<mc::IServiceLV1>(ABase, ABase.XiLV1(),
                                   [&](mc::IServiceLV1& s, Cardinal& ACree) { return s.Creer(ALibelle, ACree); });
}

bool ModifierSpecialite(TBaseXiVlq& ABase, Cardinal ANumeroSpecialite, const sl::TypeSpecialite& ASpecialite) {
  return mc::EnveloppeBooleenne<mc::IServiceSpecialite>(ABase.ListeProxies(), [&](mc::IServiceSpecialite& s) {
    return s.Modifier(ANumeroSpecialite, reinterpret_cast<const mc::TypeSpecialite&>(ASpecialite));
  });
}

bool ModifierSpecialiteCourante(TBaseXiVlq& ABase, const sl::TypeSpecialite& ASpecialite) {
  auto* specialites = ABase.XiSpecialite();
  return specialites && ModifierSpecialite(ABase, specialites->NumArticleCourant, ASpecialite);
}

}  // namespace basefiles
