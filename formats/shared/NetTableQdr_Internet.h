#pragma once
// Stored formats of the seven tables of what the web spaces publish besides
// the school data: the menus' foods and meals and their links, the answer
// lists and their answers, the agenda's events and the page statistics.
// Each has its current layout and one older, read-only layout, that of this
// product's bases before 11.0.0 (three numbers); any other base is read
// with the current layout. Each old layout is declared as its differences
// from the current one (NetXiQdrDisposition.h).
//
// Byte layouts (little-endian; (N) a short string of capacity N: a 16-bit
// length then N UTF-16 units; WN an ANSI string of width N: a length byte
// then N-1 Windows-1252 bytes, cut to the row's capacity on reading; flags
// and kinds one byte, any non-zero flag true; the old layouts are unpacked
// records whose filler is their alignment's):
//   INTERNETALIMENT       207: Ident 0, Nom(100) 4, Plat 206
//               <11.0.0   108: Ident 0, Nom W101 4, Plat 105, filler 2
//   INTERNETENUMERE        47: Ident 0, Nom(20) 4, ChoixMultiple 46
//               <11.0.0    28: Ident 0, Nom W21 4, ChoixMultiple 25, filler 2
//   INTERNETEVENEMENT     662: Ident 0, Titre(50) 4, DateDeDebut 106, DateDeFin 114, HeureDeDebut 122,
//                              HeureDeFin 130, SansHoraire 138, Couleur 139, Commentaire(255) 143, Publie 655,
//                              Genre 656, IdentZKTSession 657, ListePublics 661
//               <11.0.0   336: Ident 0, Titre W28 4, the four dates 32 to 56, SansHoraire 64, filler 3,
//                              Couleur 68, Commentaire W256 72, Publie 328, filler 7; read as an ordinary
//                              event, session 0, published to parents only
//   INTERNETLISTEREPONSE   74: Ident 0, IdentEnumere 4, RangAffiche 8, Texte(30) 12
//               <11.0.0    44: the same with Texte W32 12 (its first 30 characters)
//   INTERNETREPAS         315: Ident 0, Date 4, Nom(150) 12, Publie 314
//               <11.0.0   168: Ident 0, filler 4, Date 8, Nom W151 16, Publie 167
//   INTERNETRELATIONREPASALIMENT 12: Ident 0, IdentInternetRepas 4, IdentInternetAliment 8; the same before
//   STATSPAGEINTERNET      30: Ident 0, Onglet 4, Espace 5, Date 6, NombreDAcces 14, NombreDeVisualisation 18,
//                              TempsSurPage 22
//               <11.0.0    32: Ident 0, Onglet 4, Espace 5, filler 2, Date 8, NombreDAcces 16,
//                              NombreDeVisualisation 20, TempsSurPage 24
//
// References (the answers' list, the links' meal and food) are converted
// with zero an error both ways: the row stays, with 0 and the error. Every
// layout skips deletion commands: a row that comes with command S converts
// nothing, and writing one leaves the stored record empty.
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetListeReponse.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_StatsPageInternet.h"

namespace formats::shared {

using core::Byte;
QUORVEL_TABLES_DU_MODELE(InternetAliment, InternetEnumere, InternetEvenement, InternetListeReponse,
                         InternetRelationRepasAliment, InternetRepas, StatsPageInternet)

namespace internet {
QUORVEL_CHAMPS_NET(Ident, Nom, Plat, ChoixMultiple, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin,
                   SansHoraire, Couleur, Commentaire, Publie, Genre, IdentZktSession, ListePublics, IdentEnumere,
                   NumeroEnumere, RangAffiche, Texte, Date, IdentInternetRepas, IdentInternetAliment,
                   NumeroInternetRepas, NumeroInternetAliment, Onglet, Espace, NombreDAcces, NombreDeVisualisation,
                   TempsSurPage)

// The old events' audience, which they do not store: parents only.
struct TParentsSeuls {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T&, Ligne& X, TRef<core::IErreur>&) {
    X.ListePublics =
        model::shared::TypeListeInternetPublics{model::shared::TypeGenreInternetPublic::InternetPublic_Parent};
  }
};
}  // namespace internet

// ---- layouts, each old one after the current one ----

struct TypeNetInternetAliment
    : TDispositionNet<207, internet::Ident<Cardinal>, internet::Nom<core::TypeChaineCourte100>, internet::Plat<Byte>> {
};
struct TypeNetInternetAlimentVLQAvant11_0_0
    : TAvant<TypeNetInternetAliment, 108, TRetype<internet::Nom<TypeChaineAnsiAncienne<101>>>, TAligne> {};

struct TypeNetInternetEnumere : TDispositionNet<47, internet::Ident<Cardinal>, internet::Nom<core::TypeChaineCourte20>,
                                                internet::ChoixMultiple<Byte>> {};
struct TypeNetInternetEnumereVLQAvant11_0_0
    : TAvant<TypeNetInternetEnumere, 28, TRetype<internet::Nom<TypeChaineAnsiAncienne<21>>>, TAligne> {};

struct TypeNetInternetEvenement
    : TDispositionNet<662, internet::Ident<Cardinal>, internet::Titre<core::TypeChaineCourte50>,
                      internet::DateDeDebut<core::TDateTime>, internet::DateDeFin<core::TDateTime>,
                      internet::HeureDeDebut<core::TDateTime>, internet::HeureDeFin<core::TDateTime>,
                      internet::SansHoraire<Byte>, internet::Couleur<Integer>,
                      internet::Commentaire<TChaineCourteDecalee<255>>, internet::Publie<Byte>, internet::Genre<Byte>,
                      internet::IdentZktSession<Cardinal>, internet::ListePublics<Byte, TImageOctet>> {};
// An ordinary event (kind 0), no session, published to parents only.
struct TypeNetInternetEvenementVLQAvant11_0_0
    : TAvant<TypeNetInternetEvenement, 336, TRetype<internet::Titre<TypeChaineAnsiAncienne<28>>>,
             TRetype<internet::Commentaire<TypeChaineAnsiAncienne<256>>>, TRetire<internet::Genre<>>,
             TRetire<internet::IdentZktSession<>>, TAutreRegle<internet::ListePublics<>, internet::TParentsSeuls>,
             TRetire<internet::ListePublics<>>, TAligne> {};

struct TypeNetInternetListeReponse
    : TDispositionNet<
          74, internet::Ident<Cardinal>,
          internet::IdentEnumere<Cardinal, TReferenceRequise<internet::NumeroEnumere<>, TXiInternetEnumere>>,
          internet::RangAffiche<Cardinal>, internet::Texte<core::TypeChaineCourte30>> {};
struct TypeNetInternetListeReponseVLQAvant11_0_0
    : TAvant<TypeNetInternetListeReponse, 44, TRetype<internet::Texte<TypeChaineAnsiAncienne<32>>>, TAligne> {};

struct TypeNetInternetRepas : TDispositionNet<315, internet::Ident<Cardinal>, internet::Date<core::TDateTime>,
                                              internet::Nom<core::TypeChaineCourte150>, internet::Publie<Byte>> {};
struct TypeNetInternetRepasVLQAvant11_0_0
    : TAvant<TypeNetInternetRepas, 168, TRetype<internet::Nom<TypeChaineAnsiAncienne<151>>>, TAligne> {};

struct TypeNetInternetRelationRepasAliment
    : TDispositionNet<
          12, internet::Ident<Cardinal>,
          internet::IdentInternetRepas<Cardinal, TReferenceRequise<internet::NumeroInternetRepas<>, TXiInternetRepas>>,
          internet::IdentInternetAliment<Cardinal,
                                         TReferenceRequise<internet::NumeroInternetAliment<>, TXiInternetAliment>>> {};
struct TypeNetInternetRelationRepasAlimentVLQAvant11_0_0 : TAvant<TypeNetInternetRelationRepasAliment, 12> {};

struct TypeNetStatsPageInternet
    : TDispositionNet<30, internet::Ident<Cardinal>, internet::Onglet<Byte>, internet::Espace<Byte>,
                      internet::Date<core::TDateTime>, internet::NombreDAcces<Cardinal>,
                      internet::NombreDeVisualisation<Cardinal>, internet::TempsSurPage<core::TDateTime>> {};
struct TypeNetStatsPageInternetVLQAvant11_0_0 : TAvant<TypeNetStatsPageInternet, 32, TAligne> {};

// ---- stored-format classes ----

// Over rows Ligne in layout Stocke (Ecrit: the current one): a deletion
// command converts nothing and writes an empty record, an old layout's too.
template <class Ligne, class Stocke, bool Ecrit>
class TNetXiInternet : public TNetXiQdrDisposition<Ligne, Stocke, Ecrit, false> {
  using TBase = TNetXiQdrDisposition<Ligne, Stocke, Ecrit, false>;

 public:
  using TBase::TBase;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Ligne& X, Stocke& N, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override {
    if (ACommande == TypeNetCommande::S) return {};
    return TBase::SerialiserArticle(X, N, ACommande, ANumero);
  }
};

// The seven tables, in the registry's order: their classes, then their
// layout selection and instanciators.
#define QUORVEL_NET_INTERNET_TABLES_                                                        \
  InternetAliment, InternetEnumere, InternetEvenement, InternetListeReponse, InternetRepas, \
      InternetRelationRepasAliment, StatsPageInternet
#define QUORVEL_NET_INTERNET_CLASSES_(r, d, Nom) QUORVEL_NET_INTERNET_CLASSES_DE_(Nom)
#define QUORVEL_NET_INTERNET_CLASSES_DE_(Nom)                                      \
  QUORVEL_NET_QDR_CLASSE(TNet##Nom, TNetXiInternet<Type##Nom, TypeNet##Nom, true>) \
  QUORVEL_NET_QDR_CLASSE(TNet##Nom##VLQAvant11_0_0, TNetXiInternet<Type##Nom, TypeNet##Nom##VLQAvant11_0_0, false>)
BOOST_PP_SEQ_FOR_EACH(QUORVEL_NET_INTERNET_CLASSES_, ~, BOOST_PP_VARIADIC_TO_SEQ(QUORVEL_NET_INTERNET_TABLES_))
QUORVEL_TABLES_SELON(QUORVEL_NET_INTERNET_TABLES_)
#undef QUORVEL_NET_INTERNET_CLASSES_DE_
#undef QUORVEL_NET_INTERNET_CLASSES_
#undef QUORVEL_NET_INTERNET_TABLES_

}  // namespace formats::shared
