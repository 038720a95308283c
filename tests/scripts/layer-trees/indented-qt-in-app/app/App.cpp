#include "app/App.h"
	# 	include <QApplication>
