#include "model/params/ParametresVlq_Identite.h"

#include <type_traits>
#include <typeinfo>

#include "core/DictionnaireExtensions.h"
#include "core/FluxSerialisable.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "model/params/ModificationParametres.h"
#include "platform/Texte.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;

namespace {

void InfosLogoParDefaut(TypeInfosLogo& I) {
  I = {};
  I.Texte = {core::Traduire(u"EcnParametreEtablissmentTexte1"), core::Traduire(u"EcnParametreEtablissmentTexte2"),
             core::Traduire(u"EcnParametreEtablissmentTexte3"), String(),
             core::Traduire(u"EcnParametreEtablissmentTexte5")};
}

// The parts of the description in field order, under their entry names.
template <class RA, class RB, class F>
void PartiesInfosLogo(RA& A, RB& B, F f) {
  f(u"AL", A.AfficherLeLogo, B.AfficherLeLogo);
  f(u"CI", A.CheminDeLImage, B.CheminDeLImage);
  f(u"TR", A.TailleR, B.TailleR);
  f(u"TB", A.TailleB, B.TailleB);
  f(u"ALT", A.AfficherLeTexte, B.AfficherLeTexte);
  f(u"PR", A.Proportions, B.Proportions);
  f(u"AD", A.AffichageADroite, B.AffichageADroite);
  f(u"AC", A.AffichageCadre, B.AffichageCadre);
  const auto tableau = [&](const char16_t* APrefixe, auto& a, auto& b) {
    for (size_t i = 0; i < a.size(); ++i) f(NomNumerote(APrefixe, static_cast<Integer>(i + 1)), a[i], b[i]);
  };
  tableau(u"T", A.Texte, B.Texte);
  tableau(u"AT", A.AutorisationTexte, B.AutorisationTexte);
  tableau(u"P", A.Police, B.Police);
  tableau(u"H", A.Height, B.Height);
  tableau(u"S", A.Style, B.Style);
  tableau(u"C", A.Couleur, B.Couleur);
  f(u"AT", A.AlignementTexte, B.AlignementTexte);
}

// Sizes and the alignment travel as unsigned values.
template <class T>
auto EnEntree(const T& v) {
  if constexpr (std::is_same_v<T, core::Word> || std::is_enum_v<T>)
    return static_cast<Cardinal>(v);
  else
    return v;
}

void LireInfo(const core::TDictionnaireParametres& p, const String& nom, core::Word& v) {
  Cardinal c = v;
  if (p.TryGetCardinal(nom, c)) v = static_cast<core::Word>(c);
}
void LireInfo(const core::TDictionnaireParametres& p, const String& nom, TypeAlignementTexte& v) {
  Cardinal c = 0;
  if (p.TryGetCardinal(nom, c) && c <= static_cast<Cardinal>(kDernierAlignementTexte))
    v = static_cast<TypeAlignementTexte>(c);
}
template <class T>
void LireInfo(const core::TDictionnaireParametres& p, const String& nom, T& v) {
  LirePartie(p, nom, v);
}

}  // namespace

void InitialiserInfosLogo(TypeInfosLogo& AInfosLogo) {
  InfosLogoParDefaut(AInfosLogo);
  auto option = core::TSingletonDictionnaireExtensions::GetExtension<IOptionGrandesPolicesLogo>(
      IOptionGrandesPolicesLogo::IID);
  if (option && option->GrandesPolicesLogo()) AInfosLogo.Height = {9, 9, 8, 8, 8};
}

void TParametresIdentite::Initialiser() {
  FBitmapSignature = std::make_unique<platform::TBitmap>();
  FBitmapLogo = std::make_unique<platform::TBitmap>();
  InfosLogoParDefaut(FInfosLogo);
}

void TParametresIdentite::RemplacerBitmap(std::unique_ptr<platform::TBitmap>& AChamp,
                                          std::unique_ptr<platform::TBitmap> AValeur, Integer AIndex) {
  AChamp = AValeur ? std::move(AValeur) : std::make_unique<platform::TBitmap>();
  if (GestionLocale()) return;
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->WriteBuffer(AChamp->Octets().data(), static_cast<int64_t>(AChamp->Octets().size()));
  auto entree = core::TParametreObject::CreateParNom(String());
  entree->SetLibererValeur(true);
  entree->SetValeur(flux.release());
  core::TCustomParametres entrees;
  entrees.push_back(std::move(entree));
  NetModifier(AIndex, std::move(entrees), false);
}

void TParametresIdentite::SetBitmapSignature(std::unique_ptr<platform::TBitmap> AValeur) {
  RemplacerBitmap(FBitmapSignature, std::move(AValeur), cBitmapSignature);
}

void TParametresIdentite::SetBitmapLogo(std::unique_ptr<platform::TBitmap> AValeur) {
  RemplacerBitmap(FBitmapLogo, std::move(AValeur), cBitmapLogo);
}

void TParametresIdentite::SetInfosLogo(const TypeInfosLogo& AValeur) {
  ModifierParties(*this, FInfosLogo, AValeur, cInfosLogo, [&](TEntreesModifiees& e) {
    PartiesInfosLogo(FInfosLogo, AValeur,
                     [&](const String& nom, const auto& a, const auto& n) { e.Partie(nom, EnEntree(a), EnEntree(n)); });
  });
}

std::unique_ptr<platform::TBitmap> TParametresIdentite::BitmapRecu(std::string_view AOctets, core::StringView AQuoi) {
  auto b = std::make_unique<platform::TBitmap>();
  const std::string raison = b->Charger(AOctets);
  if (!raison.empty()) {
    String detail(AQuoi);
    detail += u" : image BMP refusée (";
    detail += platform::U16(raison);
    detail += u"), image vide";
    core::AjouterEvenementJournaux(u"Base", core::kPrioriteAvertissement, 0, detail, u"Paramètres d'identité");
  }
  return b;
}

void TParametresIdentite::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                      core::TDictionnaireParametres& AParametres) {
  const core::TDictionnaireParametres& p = AParametres;
  if (AIdentifiantMethode == cInfosLogo) {
    PartiesInfosLogo(FInfosLogo, FInfosLogo, [&](const String& nom, auto&, auto& n) { LireInfo(p, nom, n); });
    return;
  }
  if (AIdentifiantMethode != cBitmapSignature && AIdentifiantMethode != cBitmapLogo) return;
  core::TCustomParametre* entree = p.GetParametre(String());
  if (!entree) return;
  // The entry keeps its stream.
  auto* flux = dynamic_cast<core::TFluxSerialisable*>(dynamic_cast<core::TParametreObject&>(*entree).Valeur());
  if (!flux) throw std::bad_cast();
  flux->SetPosition(0);
  const std::string_view octets(reinterpret_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->GetSize()));
  if (AIdentifiantMethode == cBitmapSignature)
    SetBitmapSignature(BitmapRecu(octets, u"Signature"));
  else
    SetBitmapLogo(BitmapRecu(octets, u"Logo"));
}

}  // namespace model::params
